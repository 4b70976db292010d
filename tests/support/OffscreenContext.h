#pragma once

#include "engine/image/Image.h"

namespace lullamoor {

/// A current OpenGL ES 2 context with a surface in memory; it needs neither a display nor a GPU.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when there is no GL to be had.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Waits until everything has really been drawn.
    void finish() const;
    engine::Image readPixels() const;

private:
    int width_;
    int height_;
    void* surface_;
    void* context_;
};

}  // namespace lullamoor
