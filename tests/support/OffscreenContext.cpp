/*
 * Sets up OpenGL ES 2 through EGL's surfaceless platform and draws into a pbuffer of fixed size.
 * The constructor leaves the context current on the calling thread, and finish() and readPixels()
 * act on whichever context is current there.
 */
#include "tests/support/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

namespace lullamoor {
namespace {

EGLDisplay display() {
    // One display serves the whole process. It is not terminated with a context, so a later
    // context can use it; initialising it again is harmless.
    static const EGLDisplay surfaceless =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return surfaceless;
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) : width_(width), height_(height) {
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglInitialize(display(), nullptr, nullptr) ||
        !eglChooseConfig(display(), wanted, &config, 1, &found) || found == 0) {
        throw std::runtime_error("no OpenGL ES 2 through EGL's surfaceless platform");
    }
    surface_ = eglCreatePbufferSurface(display(), config, size);
    context_ = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    if (!context_ || !eglMakeCurrent(display(), surface_, surface_, context_)) {
        throw std::runtime_error("no OpenGL ES 2 context could be made");
    }
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), context_);
    eglDestroySurface(display(), surface_);
}

void OffscreenContext::finish() const {
    glFinish();
}

engine::Image OffscreenContext::readPixels() const {
    engine::Image image(width_, height_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL hands over the bottom row first, while the image starts at the top. With 5 rows, 0 and 4
    // swap, then 1 and 3, and row 2 stays.
    for (int row = 0; row < height_ / 2; ++row) {
        std::swap_ranges(&image.at(0, row), &image.at(0, row) + width_, &image.at(0, height_ - 1 - row));
    }
    return image;
}

}  // namespace lullamoor
