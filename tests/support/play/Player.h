#pragma once

#include <functional>
#include <string>

#include "tests/support/HeadlessHost.h"

namespace lullamoor {

using engine::Vec2;

/// A child at the screen: she sees pictures, hears sounds and has fingers, and knows nothing else of the
/// game. When what she waits or looks for does not come, she throws `std::runtime_error`.
class Player : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;

    static constexpr const char* kTitle = "Main Screen";
    static constexpr const char* kMap = "LM_Level screen";

    /// Stores progress as earlier play would have; only before the game has launched.
    void unlockUpTo(int level);

    /// From launch, through the title screen, to a level map that is ready for touches.
    void goToMap();

    /// From the level map, or from launch with just that level unlocked, into the level's first scene.
    void openLevel(int level);

    /// On a picker: ticks the girls, counted from the upper left, until enough are, and goes on into their
    /// game. Anywhere else it does nothing.
    void pickGirls(std::initializer_list<int> girls);

    /// Leaves a level by the settings panel, opening it first if it is closed.
    void leaveByPanel();

    void waitUntil(const std::function<bool()>& happened, double patience, const std::string& what);
    void waitForScreen(const std::string& name, double patience = 10);

    /// Plays until the moment has come, wherever the playing is by then, and lifts her fingers.
    void breakOffWhen(std::function<bool()> moment, const std::function<void()>& playing);

    void step() override;

    /// The name of the screen reported last; empty on the splash.
    std::string screen() const;

    /// How often the sound has been started.
    int timesHeard(const std::string& file) const;

    /// The highest unlocked level as it was last stored.
    int storedLevel() const;

    /// Every picture of that name whose centre is in view and that is not fully transparent, back to front.
    std::vector<ShownSprite> findAll(const std::string& picture);
    bool sees(const std::string& picture) { return !findAll(picture).empty(); }

    /// The frontmost of those.
    ShownSprite find(const std::string& picture);
    Vec2 centreOf(const std::string& picture) { return find(picture).box.centre(); }
    void tapOn(const std::string& picture) { tap(centreOf(picture)); }

    /// Names a moment of a play-through. With LULLAMOOR_SHOTS set to a folder, its picture is left there.
    void snapshot(const std::string& name);

    /// Told of each such moment.
    std::function<void(const std::string& name)> onSnapshot;

private:
    void turnMapTo(int level);

    std::function<bool()> breakOffMoment_;
};

}  // namespace lullamoor
