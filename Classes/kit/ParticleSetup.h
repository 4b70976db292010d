#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// Plays a sparkle of success with its sound.
class ParticleSetup : public Layer {
public:
    static constexpr int kZ = 200;

    /// Blue sparkles at the point, or bubbles from the bottom edge, after `wait` seconds.
    /// A sparkle that is still pending keeps its time and takes the new kind and point.
    void ResetParticle(bool asBubbles, Vec2 point, float wait);

private:
    void ResetTimer();

    bool bubbles = false;
    Vec2 sparklePoint{0, 0};
};

}  // namespace lullamoor
