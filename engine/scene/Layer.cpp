/*
 * Gives a layer the director's frame as its size and registers it for input while it is both
 * running and touch-enabled.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchor({0.5f, 0.5f});
    setContentSize(director().frameSize());
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    // Outside a running scene only the flag changes, and onEnter registers the layer later. The
    // early return above prevents adding it twice.
    if (isRunning()) enabled ? director().input().add(*this) : director().input().remove(*this);
}

void Layer::onEnter() {
    if (touchEnabled_) director().input().add(*this);
}

void Layer::onExit() {
    if (touchEnabled_) director().input().remove(*this);
}

ColorLayer::ColorLayer(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) const {
    renderer.fill(contentRect(), toWorld, tint());
}

}  // namespace engine
