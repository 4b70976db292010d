#pragma once

#include <functional>
#include <optional>

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/shell/SettingPanel.h"

namespace lullamoor {

/// How far a utensil has got is kept in its opacity, in values too close to full for the eye to tell apart.
namespace stepOpacity {
inline constexpr int kFresh = 255;
inline constexpr int kPlaced = 254;  ///< Or ready for its next action.
inline constexpr int kDone = 253;
}  // namespace stepOpacity

/// Whether the touch is on the sprite while it is at that step.
inline bool isTouchedAt(int step, const Sprite& sprite, Vec2 point) {
    return sprite.opacity() == step && sprite.boundingBox().contains(point);
}

/// What all the steps of the kitchen share: the one utensil in the child's hand, the hints and the voice.
class Worktop : public Node {
public:
    struct Route {
        Vec2 grip;  ///< From the finger to the utensil.
        Vec2 ring;
        Vec2 target;
        Vec2 probeGrip{0, 0};
    };

    struct Errand {
        Sprite* utensil;
        Route route;
        std::function<void()> dropped;
        std::function<void()> letGoElsewhere;
        Sprite* probe = nullptr;  ///< Has to meet the target in the utensil's stead.
    };

    static constexpr int kCarriedZ = 100;
    static constexpr float kReturnTime = 0.5f;

    Worktop(Layer& kitchenScene, SettingPanel& panel);

    /// Everything stands directly in the scene, so that any utensil can pass in front of any other.
    Ptr<Sprite> place(int z, const char* picture, Vec2 position);
    Ptr<Sprite> placeHidden(int z, const char* picture, Vec2 position);
    Ptr<Sprite> placeShrunk(int z, const char* picture, Vec2 position);

    bool isCarrying() const { return errand.has_value(); }
    void pick(Errand next, const char* sound = "tap button.mp3");
    void drag(Vec2 finger);
    void release();

    /// Nothing can be touched until the utensil is back.
    void sendBack(Sprite& utensil, Vec2 home, Action (*easing)(Action) = nullptr);
    void pauseTouch(float seconds);
    void endTouch() { scene.setTouchEnabled(false); }

    void ringAt(Vec2 point, float wait = 0);
    void hideRing() { hint->HideRoundHint(); }
    void sparkleAt(Vec2 point, float wait = 0) { sparkles->ResetParticle(false, point, wait); }
    void play(const Clip& clip, float wait = 0);

    /// The mixer and the clock never run together, so one loop is enough.
    void startLoop(const char* sound);
    void stopLoop();

private:
    void onExit() override;
    void StartTouchEnable() { scene.setTouchEnabled(true); }
    bool hasArrived(Vec2 finger) const;

    Layer& scene;
    SettingPanel& settingPanel;
    const Ptr<HintAnimation> hint;
    const Ptr<ParticleSetup> sparkles;
    std::optional<Errand> errand;
    EffectId loop = 0;
};

/// How things arrive on the table.
inline Action slideIn(Vec2 goal) {
    return backOut(moveTo(1, goal));
}

}  // namespace lullamoor
