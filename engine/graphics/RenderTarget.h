#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace engine {

/// A texture that the renderer can draw into.
class RenderTarget {
public:
    RenderTarget(int width, int height);

    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// The pixels as they were last kept; what comes back after a lost context.
    const Image& keptPixels() const { return texture_->pixels_; }

private:
    friend class Renderer;

    void bind();
    void keepPixels();

    std::shared_ptr<Texture> texture_;
    GlObject framebuffer_{GlObject::Kind::Framebuffer};
};

}  // namespace engine
