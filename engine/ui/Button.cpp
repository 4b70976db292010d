/*
 * Shows one of two textures on a single child sprite and passes a tap on to a callback while
 * enabled. The sprite does the drawing, so opacity and colour are handed on to it as well as kept
 * in the node.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/TextureCache.h"

namespace engine {

Button::Button(const std::string& picture, int tag, Callback callback)
    : face_(add<Sprite>(0, picture)), callback_(std::move(callback)) {
    face_->setAnchor({0, 0});
    setAnchor({0.5f, 0.5f});
    setTag(tag);
    setPictures(picture, picture);
}

void Button::setPictures(const std::string& normal, const std::string& pressed) {
    normal_ = textureCache().get(normal);
    pressed_ = textureCache().get(pressed);
    // The normal picture alone sets the size, and with it the area in which a menu finds the
    // button.
    setContentSize(normal_->size());
    setPressed(false);
}

void Button::setPressed(bool pressed) {
    face_->showFrame(pressed ? pressed_ : normal_);
}

void Button::fire() {
    if (enabled_ && callback_) callback_(*this);
}

void Button::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    face_->setOpacity(opacity);
}

void Button::setColor(Color color) {
    Node::setColor(color);
    face_->setColor(color);
}

}  // namespace engine
