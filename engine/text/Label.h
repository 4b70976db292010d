#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// Text in a system font, white until tinted, anchored at its centre.
class Label : public Sprite {
public:
    Label(std::string text, std::string family, float size, Vec2 position = {0, 0});

    const std::string& text() const { return text_; }
    void setText(std::string text);

    float fontSize() const { return size_; }
    void setFontSize(float size);

private:
    std::string text_;
    std::string family_;
    float size_;
};

}  // namespace engine
