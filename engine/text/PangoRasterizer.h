#pragma once

#include <memory>

#include "engine/text/TextRasterizer.h"

namespace engine {

/// Shapes text with Pango, falling back to other fonts for the scripts that a family lacks.
/// Text with a character that no font has is reported as missing.
class PangoRasterizer : public TextRasterizer {
public:
    PangoRasterizer();
    ~PangoRasterizer() override;

    Image rasterize(const std::string& text, const std::string& family, float size) override;

private:
    struct Fonts;

    /// Made for the first text, so that starting the game does not wait for the system's fonts.
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
