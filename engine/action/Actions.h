#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/math/Geometry.h"

namespace engine {

// Changes over time. Each measures from how its node stands when it starts and ends exactly on its goal.

/// Moves add up: whatever else shifts the node meanwhile shifts the goal as well.
Action moveTo(float seconds, Vec2 goal);
Action moveBy(float seconds, Vec2 offset);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
Action scaleBy(float seconds, float factor);

/// Angles are plain numbers, clockwise: from 0 to 720 is two whole turns.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);   ///< From 0 to 255.
Action fadeOut(float seconds);  ///< From 255 to 0.

/// Calls `apply` with the fraction of the time gone by, last with exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

/// Shows the pictures on a sprite one after another, each at its own size. The last one stays.
Action animate(const std::vector<std::string>& pictures, float secondsPerFrame);

/// Keeps moving its node so that `leader`, a child of it, stays in the middle of the frame's width.
Action follow(const std::shared_ptr<Node>& leader);

Action delay(float seconds);

// Things done at once.

/// A callback that holds its own node by a shared pointer keeps it alive for ever: capture plain pointers.
Action call(std::function<void()> callback);
Action show();
Action hide();

// Actions made of actions.

Action sequence(std::vector<Action> steps);

/// Lasts as long as its longest member.
Action together(std::vector<Action> members);

template <std::convertible_to<Action>... Steps>
Action sequence(Steps&&... steps) {
    return sequence(std::vector<Action>{Action(std::forward<Steps>(steps))...});
}

template <std::convertible_to<Action>... Members>
Action together(Members&&... members) {
    return together(std::vector<Action>{Action(std::forward<Members>(members))...});
}

Action repeat(int times, const Action& action);

/// A pass that ends is not stopped, so a sound that it started last plays on.
Action forever(Action action);

// Easings, which bend the time of any action.

Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action bounceOut(Action action);
Action bounceIn(Action action);
Action elasticOut(Action action);

}  // namespace engine
