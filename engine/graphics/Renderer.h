#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Blend.h"
#include "engine/graphics/RenderTarget.h"

namespace engine {

/// Draws textured quads with OpenGL ES 2, gathering neighbours of one texture and blend into one call.
class Renderer {
public:
    using Drawing = std::function<void()>;

    struct Corner {
        Vec2 position;
        Vec2 texturePoint;
        Pixel tint;
    };

    /// Lower left, lower right, upper left, upper right.
    using Quad = std::array<Corner, 4>;

    enum class Afterwards { KeepPixels, Nothing };

    Renderer();

    /// Stretches `frame` over the whole surface, clears it to black and draws.
    void drawFrame(Size frame, Size surfacePixels, const Drawing& drawing);

    /// Draws into the target, one unit to a pixel, over what it holds.
    void drawInto(RenderTarget& target, Afterwards afterwards, const Drawing& drawing);

    /// Draws only inside `area` (and inside any clip already in force).
    void clipped(const Rect& area, const Drawing& drawing);

    /// Draws without touching the colour channels.
    void alphaOnly(const Drawing& drawing);

    void clear(Pixel color);

    /// Lays the `source` part of the texture over `area`, which `transform` then places.
    void drawPicture(Texture& texture, Rect source, Rect area, const Transform& transform, Pixel tint,
                     Blend blend = {});

    void fill(const Rect& area, const Transform& transform, Pixel color);

    /// In the tints of its corners alone.
    void fillQuad(const Quad& quad) { drawQuad(*white_, quad); }
    void drawQuad(Texture& texture, const Quad& quad, Blend blend = {});

    /// The number of draw calls made so far.
    long drawCalls() const { return drawCalls_; }

private:
    struct Pass {
        RenderTarget* target = nullptr;  ///< Null for the surface.
        Size frame{1, 1};
        Size pixels{1, 1};
        Rect clip;
        bool alphaOnly = false;
    };

    struct Vertex {
        Vec2 position;
        Vec2 coordinates;
        Pixel tint;
    };

    void within(const Pass& pass, const Drawing& drawing);
    void apply(const Pass& pass);
    void createPipeline();
    void flush();

    std::optional<Pass> pass_;
    std::vector<Vertex> vertices_;
    std::shared_ptr<Texture> batchTexture_;
    Blend batchBlend_;
    std::shared_ptr<Texture> white_;
    long drawCalls_ = 0;

    GlObject program_{GlObject::Kind::Program};
    GlObject vertexBuffer_{GlObject::Kind::Buffer};
    GlObject indexBuffer_{GlObject::Kind::Buffer};
    int projectionUniform_ = 0;
};

/// The running game's renderer.
Renderer& renderer();

}  // namespace engine
