#pragma once

namespace engine {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha };

/// How much of what is drawn, and how much of what was there, makes the result.
/// The default is ordinary blending of premultiplied colour.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

inline constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kAdditive{BlendFactor::One, BlendFactor::One};

}  // namespace engine
