#pragma once

#include <functional>

#include "engine/graphics/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// An off-screen picture that nodes can be drawn into, shown centred on its position.
/// It starts transparent, and what it holds survives a lost context.
class RenderTexture : public Node {
public:
    RenderTexture(int width, int height);

    /// One drawing pass over what is there. Inside it, `node.visit(renderer)` draws a node by its own
    /// transform alone, one unit to a pixel from the lower-left corner.
    void paint(const std::function<void(Renderer&)>& drawing);
    void clear();

    const Image& image() const { return target_.keptPixels(); }
    const Ptr<Texture>& texture() const { return target_.texture(); }

    /// The child that shows the picture.
    Sprite& display() { return *display_; }

private:
    RenderTarget target_;
    Ptr<Sprite> display_;
};

}  // namespace engine
