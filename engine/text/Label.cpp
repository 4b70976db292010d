/*
 * Draws a label's text into a texture with the running game's rasterizer and shows it as the
 * sprite's picture. A setter redraws only when its value differs, since each redraw rasterizes the
 * whole text again.
 */
#include "engine/text/Label.h"

#include "engine/text/TextRasterizer.h"

namespace engine {
namespace {

Ptr<Texture> lettering(const std::string& text, const std::string& family, float size) {
    return std::make_shared<Texture>(textRasterizer().rasterize(text, family, size));
}

}  // namespace

// The base is built before the members, so the lettering is drawn while the strings are still
// whole; only then are they moved away.
Label::Label(std::string text, std::string family, float size, Vec2 position)
    : Sprite(lettering(text, family, size), position),
      text_(std::move(text)),
      family_(std::move(family)),
      size_(size) {}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    showFrame(lettering(text_, family_, size_));
}

void Label::setFontSize(float size) {
    if (size == size_) return;
    size_ = size;
    showFrame(lettering(text_, family_, size_));
}

}  // namespace engine
