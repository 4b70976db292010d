#pragma once

#include <string>

#include "engine/graphics/Blend.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture, Vec2 position = {0, 0});
    explicit Sprite(Ptr<Texture> texture, Vec2 position = {0, 0});

    const Ptr<Texture>& texture() const { return texture_; }

    /// Another picture in the same rectangle.
    void setPicture(const std::string& picture);

    /// Another picture at its own size.
    void showFrame(Ptr<Texture> texture);

    /// Mirrors the picture within its rectangle; children stay as they are.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }

    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    Ptr<Texture> texture_;
    Blend blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
