#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

class MyEffect {
public:
    /// After `wait`, squashes and stretches the node twice and lets it settle, one `step` each.
    static void SimpleJelly(Node& node, float step, float wait) {
        const Action wobble = sequence(scaleTo(step, {1.2f, 1}), scaleTo(step, {1, 1.2f}));
        node.run(sequence(delay(wait), repeat(2, wobble), scaleTo(step, 1)));
    }
};

/// After `wait`, a brief swell that draws the eye.
inline Action nudge(float wait) {
    return sequence(delay(wait), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1));
}

/// How a picture answers a tap.
inline Action tapBounce() {
    return sequence(scaleTo(0.2f, 1.3f), scaleTo(0.1f, 1));
}

/// To one scale and then to the other, `seconds` each way, without end.
inline Action pulse(float seconds, float first, float second = 1) {
    return forever(sequence(scaleTo(seconds, first), scaleTo(seconds, second)));
}

/// How a ring that marks a target shrinks and swells, without end.
inline Action ringPulse() {
    return forever(sequence(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, {0.8f, 1.05f}), delay(0.01f)));
}

}  // namespace lullamoor
