#pragma once

#include <string>

#include "engine/image/Image.h"

namespace engine {

/// Turns text into pixels with the system's fonts.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;

    /// UTF-8 text in white on nothing, its lines centred, `size` pixels to the em.
    virtual Image rasterize(const std::string& text, const std::string& family, float size) = 0;
};

/// The running game's rasterizer.
TextRasterizer& textRasterizer();

}  // namespace engine
