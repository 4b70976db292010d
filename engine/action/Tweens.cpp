/*
 * Supplies the actions that change a node directly, either over time or in a single stroke. A
 * `Tween` looks at the node when it starts and gets back a function, which its updates then call
 * with the fraction of time gone by. Helpers such as `travel` and `fading` build these functions,
 * and the public calls pair some of them with a way back. A tween without one, such as `moveTo`,
 * reverses to itself.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/action/Time.h"
#include "engine/graphics/TextureCache.h"
#include "engine/log/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

using Apply = std::function<void(Node&, float)>;

/// A change over time. `begin` looks at the node as it starts and returns how to apply each fraction.
class Tween : public CopyableAction<Tween> {
public:
    Tween(double seconds, std::function<Apply(Node&)> begin, std::function<Action()> backwards = {})
        : CopyableAction(std::max(seconds, 0.0)),
          begin_(std::move(begin)),
          backwards_(std::move(backwards)) {}

    Action reverse() const override { return backwards_ ? backwards_() : Action(*this); }
    void start(Playback& playback) override { apply_ = begin_(playback.target); }

    void update(Playback& playback, double time) override {
        // Only times close to the end count as 1. A later one passes through, so an easing that
        // overshoots to 1.1 of 1 second gives 1.1. A length of 0 is settled first, which avoids
        // dividing by it.
        const bool atEnd = duration() == 0 || std::abs(time - duration()) <= kTimeSlack;
        apply_(playback.target, atEnd ? 1 : static_cast<float>(time / duration()));
    }

private:
    std::function<Apply(Node&)> begin_;
    std::function<Action()> backwards_;
    Apply apply_;
};

class Instant : public CopyableAction<Instant> {
public:
    explicit Instant(std::function<void(Node&)> deed) : CopyableAction(0), deed_(std::move(deed)) {}

    void start(Playback&) override { done_ = false; }

    void update(Playback& playback, double) override {
        // Updates may come many times before `stop`, but the deed is done on the first; `start`
        // arms it again for another pass.
        if (!std::exchange(done_, true)) deed_(playback.target);
    }

private:
    std::function<void(Node&)> deed_;
    bool done_ = false;
};

class Delay : public CopyableAction<Delay> {
    using CopyableAction::CopyableAction;
};

template <class Value>
Value mix(Value from, Value to, float fraction) {
    return fraction == 1 ? to : from + (to - from) * fraction;
}

Apply travel(Vec2 from, Vec2 to, float hopHeight = 0, int hops = 0) {
    return [=, left = from](Node& node, float fraction) mutable {
        // Whatever moved the node since the last update shifts both ends. Say it was left at 50 on
        // the way from 0 to 100 and then pushed to 60: it now runs from 10 to 110, and the same
        // fraction gives 60. This is how two moves at once add up.
        const Vec2 shift = node.position() - left;
        from += shift;
        to += shift;
        // A hop is a parabola that peaks at phase 0.5, where 4 * 0.5 * 0.5 gives the full height.
        // With 2 hops, fraction 0.25 is the first peak, and fraction 1 has phase 0, back on the
        // ground.
        const float phase = hops == 0 ? 0 : std::fmod(fraction * static_cast<float>(hops), 1.f);
        left = mix(from, to, fraction) + Vec2{0, 4 * hopHeight * phase * (1 - phase)};
        node.setPosition(left);
    };
}

Apply scaling(Vec2 from, Vec2 to) {
    return [=](Node& node, float fraction) { node.setScale(mix(from, to, fraction)); };
}

Apply turning(float from, float to) {
    return [=](Node& node, float fraction) { node.setRotation(mix(from, to, fraction)); };
}

Apply fading(int from, int to) {
    return
        [=](Node& node, float fraction) { node.setOpacity(static_cast<int>(std::lerp(from, to, fraction))); };
}

}  // namespace

Action moveTo(float seconds, Vec2 goal) {
    return Tween(seconds, [=](Node& node) { return travel(node.position(), goal); });
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return Tween(
        seconds, [=](Node& node) { return travel(node.position(), node.position() + offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return Tween(seconds, [=](Node& node) { return scaling(node.scale(), scale); });
}

Action scaleBy(float seconds, float factor) {
    // A factor of 4 goes back by 0.25. There is no inverse of 0, so its way back leaves the scale
    // alone.
    return Tween(
        seconds, [=](Node& node) { return scaling(node.scale(), node.scale() * factor); },
        [=] { return scaleBy(seconds, factor == 0 ? 1 : 1 / factor); });
}

Action rotateTo(float seconds, float degrees) {
    return Tween(seconds, [=](Node& node) { return turning(node.rotation(), degrees); });
}

Action rotateBy(float seconds, float degrees) {
    return Tween(
        seconds, [=](Node& node) { return turning(node.rotation(), node.rotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return Tween(seconds, [=](Node& node) { return fading(node.opacity(), opacity); });
}

Action fadeIn(float seconds) {
    return Tween(
        seconds, [](Node&) { return fading(0, 255); }, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return Tween(
        seconds, [](Node&) { return fading(255, 0); }, [=] { return fadeIn(seconds); });
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return Tween(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

Action animate(const std::vector<std::string>& pictures, float secondsPerFrame) {
    std::vector<Action> frames;
    // Textures are fetched while the action is built, not while it plays. The delay after a
    // picture gives the last one its time too, so 3 pictures at 0.1 take 0.3 seconds.
    for (const std::string& picture : pictures) {
        frames.push_back(Instant([texture = textureCache().get(picture)](Node& node) {
            auto* sprite = dynamic_cast<Sprite*>(&node);
            sprite ? sprite->showFrame(texture) : logAssert("only a sprite can be animated");
        }));
        frames.push_back(delay(secondsPerFrame));
    }
    return sequence(std::move(frames));
}

Action follow(const std::shared_ptr<Node>& leader) {
    // Has no end of its own. The weak pointer does not keep the leader alive, and once it is gone
    // the node is left where it is. In a frame 1000 wide, a leader at 700 puts the node at -200.
    return tween(std::numeric_limits<float>::infinity(),
                 [followed = std::weak_ptr(leader)](Node& node, float) {
                     if (const auto alive = followed.lock())
                         node.setX(director().frameSize().x / 2 - alive->position().x);
                 });
}

Action delay(float seconds) {
    return Delay(std::max(seconds, 0.f));
}

Action call(std::function<void()> callback) {
    return Instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return Instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return Instant([](Node& node) { node.setVisible(false); });
}

}  // namespace engine
