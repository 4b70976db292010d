#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"

namespace engine {

/// What an emitter file says. Angles are in degrees counter-clockwise, times in seconds.
struct EmitterData {
    static constexpr int kMostParticles = 10000;

    /// A value, give or take its variance.
    struct Spread {
        float value = 0;
        float variance = 0;
    };

    /// How a particle looks at one end of its life.
    struct Look {
        Spread size;
        Spread rotation;
        std::array<Spread, 4> color;  ///< Red, green, blue and alpha, from 0 to 1.
    };

    int maxParticles = 0;
    float duration = 0;  ///< Negative for ever.
    float emissionRate = 0;
    Spread lifespan;
    Spread angle;
    Spread speed;
    Vec2 gravity{0, 0};
    Vec2 sourceVariance{0, 0};
    Look start;
    Look finish;
    bool additive = false;
    std::string picture;
};

/// Nothing for a text that is no plist of a working emitter. Every number of the result is finite and modest.
std::optional<EmitterData> parseEmitter(std::string_view plist);

}  // namespace engine
