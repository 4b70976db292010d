/*
 * Draws a texture over the node's content box. Setting a picture by name keeps that box and
 * stretches the picture to it, while showing a frame resizes the box to the texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Sprite::Sprite(const std::string& picture, Vec2 position) : Sprite(textureCache().get(picture), position) {}

Sprite::Sprite(Ptr<Texture> texture, Vec2 position) {
    showFrame(std::move(texture));
    setAnchor({0.5f, 0.5f});
    setPosition(position);
}

void Sprite::setPicture(const std::string& picture) {
    texture_ = textureCache().get(picture);
}

void Sprite::showFrame(Ptr<Texture> texture) {
    // The texture must not be null, as its size is read at once.
    texture_ = std::move(texture);
    setContentSize(texture_->size());
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) const {
    Rect area = contentRect();
    // Starting from the far edge with a negative width mirrors the picture within the same box: x
    // 0, width 40 becomes x 40, width -40.
    if (flipX_) area = {area.right(), area.y, -area.width, area.height};
    if (flipY_) area = {area.x, area.top(), area.width, -area.height};
    renderer.drawPicture(*texture_, Rect::of(texture_->size()), area, toWorld, tint(), blend_);
}

}  // namespace engine
