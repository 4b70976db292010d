#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "tests/support/OffscreenContext.h"
#include "tests/support/TemporaryFolder.h"

namespace lullamoor {

/// Something that the game did to the world outside it.
struct Event {
    double time;
    std::string kind;  ///< screen, request, sound, music, host, store, missing or log
    std::string text;
};

/// A visible picture and its box in the frame.
struct ShownSprite {
    std::string picture;
    engine::Rect box;
    int opacity;
    bool reachable;  ///< Its centre is inside the frame and not scrolled out of view.
};

/// What a loudspeaker would be doing. Clips have no length here: one sounds until it is stopped.
struct Speaker {
    struct Effect {
        std::string file;
        bool loops;
    };

    std::map<engine::EffectId, Effect> unstopped;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool effectsPaused = false;
    bool musicPaused = false;
};

struct HeadlessOptions {
    std::string dataFolder;   ///< Empty for a fresh temporary one.
    std::string assetFolder;  ///< Empty for the baked assets beside the program.
    std::optional<std::uint32_t> seed = 1;
    std::string language = "en";
    engine::Runtime::ApplicationFactory application;  ///< Empty for the game.
};

/// The real engine and renderer with no window, no sound and no network, run as fast as they go.
/// The game launches with the first call that needs it. Points are in design units.
class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    virtual ~HeadlessHost();

    engine::Runtime& runtime();

    virtual void step();
    void wait(double seconds);
    double time() const;

    // Each of these takes one step. The fingers are told apart by their order.
    void down(engine::Vec2 first, std::optional<engine::Vec2> second = {});
    void move(engine::Vec2 first, std::optional<engine::Vec2> second = {});
    void up();
    void back();

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    /// Moves the finger that is down along a straight line, a little each step.
    void slideTo(engine::Vec2 to, double seconds);

    /// Destroys the GL context for real and hands the game a new one.
    void loseContext();

    /// Draws a frame to the end.
    void draw();
    engine::Image shot();

    /// In drawing order.
    std::vector<ShownSprite> sprites();

    const std::vector<Event>& events() const { return events_; }

    /// The texts of the events of one kind, oldest first.
    std::vector<std::string> events(std::string_view kind) const;
    void forgetEvents() { events_.clear(); }
    const Speaker& speaker() const;

private:
    class Devices;

    void record(std::string kind, std::string text);
    void placeFinger(engine::TouchPhase phase, int id, std::optional<engine::Vec2> point);

    std::optional<TemporaryFolder> temporaryData_;
    std::vector<Event> events_;
    std::unique_ptr<Devices> devices_;
    std::optional<OffscreenContext> context_;
    std::optional<engine::Runtime> runtime_;
    std::map<int, engine::Vec2> fingers_;
    long steps_ = 0;
    bool launched_ = false;
};

/// The pixel of a frame or picture at a point counted from its lower left.
inline engine::Pixel pixelAt(const engine::Image& image, engine::Vec2 point) {
    return image.at(static_cast<int>(point.x), image.height - 1 - static_cast<int>(point.y));
}

}  // namespace lullamoor
