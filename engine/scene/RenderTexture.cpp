#include "engine/scene/RenderTexture.h"

#include "engine/graphics/Renderer.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : target_(width, height), display_(add<Sprite>(0, target_.texture())) {}

void RenderTexture::paint(const std::function<void(Renderer&)>& drawing) {
    // A context is lost without warning, so the pixels are kept after every pass.
    renderer().drawInto(target_, Renderer::Afterwards::KeepPixels, [&] { drawing(renderer()); });
}

void RenderTexture::clear() {
    paint([](Renderer& canvas) { canvas.clear({}); });
}

}  // namespace engine
