#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/GlObject.h"
#include "engine/image/Image.h"
#include "engine/math/Geometry.h"

namespace engine {

/// A picture that can be drawn. It goes to the GPU when first drawn, and again after a lost context.
///
/// Points of a texture are in pixels from its lower-left corner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Reloader = std::function<Image()>;

    /// Transparent margins are cut off. With a reloader the pixels leave main memory once on the GPU.
    explicit Texture(const Image& image, std::string name = {}, Reloader reloader = {});

    /// A transparent texture that is to be drawn into.
    Texture(int width, int height);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }

    /// Outside this, the picture is fully transparent.
    const Rect& inkedArea() const { return inked_; }
    bool isOpaque() const { return opaque_; }

    void useNearestFiltering();

private:
    friend class Renderer;
    friend class RenderTarget;

    void bind();
    Vec2 coordinatesOf(Vec2 point) const {
        return {(point.x - inked_.x) / inked_.width, (inked_.top() - point.y) / inked_.height};
    }

    std::string name_;
    Size size_;
    Rect inked_;
    bool opaque_ = false;
    bool nearest_ = false;
    bool filterApplied_ = false;
    Image pixels_;
    Reloader reloader_;
    GlObject object_{GlObject::Kind::Texture};
};

}  // namespace engine
