/*
 * Defines the engine's pixels in main memory, stored row after row without gaps, with colour
 * premultiplied by alpha.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color&) const = default;
};

/// A colour already multiplied by its alpha, as all pixels in the engine are.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    // The opacity must lie between 0 and 255. Adding 127 rounds to the nearest: channel 99 at
    // opacity 128 gives 12799 / 255 = 50, where plain division would give 49.
    static constexpr Pixel of(Color color, int opacity) {
        const auto dimmed = [opacity](int channel) {
            return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
        };
        return {dimmed(color.r), dimmed(color.g), dimmed(color.b), static_cast<std::uint8_t>(opacity)};
    }

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    // Does not check its arguments; column and row must lie inside the image.
    Pixel& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    const Pixel& at(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * width + column];
    }

    bool operator==(const Image&) const = default;
};

}  // namespace engine
