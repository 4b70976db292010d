/*
 * Pairs a texture with a framebuffer, which is made at the first bind and again after a lost
 * context.
 */
#include "engine/graphics/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

RenderTarget::RenderTarget(int width, int height)
    : texture_(std::make_shared<Texture>(std::max(width, 1), std::max(height, 1))) {}

void RenderTarget::bind() {
    if (framebuffer_.exists()) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    // Gives the texture its GL object and storage, and uploads the kept pixels, before it is
    // attached.
    texture_->bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.create());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->object_.name(), 0);
}

void RenderTarget::keepPixels() {
    Image& image = texture_->pixels_;
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace engine
