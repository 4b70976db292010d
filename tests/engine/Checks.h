#pragma once

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "tests/support/EngineTest.h"

namespace lullamoor {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr engine::Pixel kClear{0, 0, 0, 0};
inline constexpr engine::Pixel kBlack{0, 0, 0, 255};
inline constexpr engine::Pixel kWhite{255, 255, 255, 255};
inline constexpr engine::Pixel kRed{255, 0, 0, 255};
inline constexpr engine::Pixel kGreen{0, 255, 0, 255};
inline constexpr engine::Pixel kBlue{0, 0, 255, 255};

/// Drivers round their blending differently, so each channel may be off by two.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << "which is " << +arg.r << ' ' << +arg.g << ' ' << +arg.b << ' ' << +arg.a;
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b),
                     std::abs(arg.a - wanted.a)}) <= 2;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(arg, engine::Vec2(x, y)) < 0.01f;
}

MATCHER_P4(IsBox, x, y, width, height, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
    return glm::distance(glm::vec4(arg.x, arg.y, arg.width, arg.height), glm::vec4(x, y, width, height)) <
           0.01f;
}

/// A picture whose pixels are `colorAt(x, y)`, counted from its lower left.
inline engine::Image pictureOf(int width, int height, const auto& colorAt) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, height - 1 - y) = colorAt(x, y);
    }
    return image;
}

/// Red at the lower left, green at the lower right, blue at the upper left and white at the upper right.
inline engine::Image quarters(int side) {
    return pictureOf(side, side, [half = side / 2](int x, int y) {
        return y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kWhite);
    });
}

/// The box around everything in a frame that is not black; empty when all is.
inline engine::Rect litArea(const engine::Image& frame) {
    std::optional<engine::Rect> area;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (pixelAt(frame, {x, y}) == kBlack) continue;
            const auto pixel = engine::Rect::between({x, y}, {x + 1, y + 1});
            area = area ? area->united(pixel) : pixel;
        }
    }
    return area.value_or(engine::Rect{});
}

inline long drawCallsOfAFrame(HeadlessHost& host) {
    const long before = engine::renderer().drawCalls();
    host.draw();
    return engine::renderer().drawCalls() - before;
}

}  // namespace lullamoor
