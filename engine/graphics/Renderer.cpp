/*
 * Collects quads in a vertex list and hands them to GL in batches. A pass holds the target,
 * projection, clip and colour mask; within() puts one in force for the length of a drawing and
 * then brings back the outer one, so passes nest. drawFrame and drawInto start from a complete
 * pass, while clipped, alphaOnly and drawPicture need one already in force. Waiting quads belong
 * to the old state, so they are flushed before a pass changes. The GL pipeline is built on first
 * use and again after a lost context.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/log/Log.h"

namespace engine {
namespace {

/// As many quads as 16-bit indices can name.
constexpr std::size_t kQuadsPerBatch = 16384;

enum Attribute : GLuint { kPosition, kCoordinates, kTint };

constexpr const char* kVertexShader = R"(
uniform vec4 projection;
attribute vec2 position;
attribute vec2 coordinates;
attribute vec4 tint;
varying vec2 v_coordinates;
varying vec4 v_tint;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    v_coordinates = coordinates;
    v_tint = tint;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 v_coordinates;
varying vec4 v_tint;
void main() {
    gl_FragColor = texture2D(picture, v_coordinates) * v_tint;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while the program has it attached.
    glDeleteShader(shader);
}

void describeAttribute(Attribute attribute, int count, GLenum type, int stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a tint byte of 255 reaches the shader as 1.0. The
    // offset counts from the start of the bound buffer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    }
    return GL_ONE;
}

/// Whether drawing a fully transparent pixel leaves everything as it was.
bool ignoresTransparency(Blend blend) {
    // A transparent premultiplied pixel is all zeros and adds nothing, so the result is the old
    // pixel times the destination factor, which is 1 in both cases. Under kReplace it would erase
    // instead.
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSrcAlpha;
}

Image whitePixel() {
    Image image(1, 1);
    image.at(0, 0) = Pixel::of({}, 255);
    return image;
}

}  // namespace

Renderer::Renderer() : white_(std::make_shared<Texture>(whitePixel())) {}

void Renderer::drawFrame(Size frame, Size surfacePixels, const Drawing& drawing) {
    within({nullptr, frame, surfacePixels, Rect::of(frame)}, [&] {
        clear({0, 0, 0, 255});
        drawing();
    });
}

void Renderer::drawInto(RenderTarget& target, Afterwards afterwards, const Drawing& drawing) {
    const Size size = target.texture()->size();
    within({&target, size, size, Rect::of(size)}, [&] {
        drawing();
        // The quads must be drawn before glReadPixels, while this target's framebuffer is still
        // bound.
        flush();
        if (afterwards == Afterwards::KeepPixels) target.keepPixels();
    });
}

void Renderer::clipped(const Rect& area, const Drawing& drawing) {
    Pass pass = pass_.value();
    pass.clip = pass.clip.intersection(area);
    if (!pass.clip.isEmpty()) within(pass, drawing);
}

void Renderer::alphaOnly(const Drawing& drawing) {
    Pass pass = pass_.value();
    pass.alphaOnly = true;
    within(pass, drawing);
}

void Renderer::clear(Pixel color) {
    // Quads drawn earlier must land before the clear, not on top of it. The clear itself keeps to
    // the pass's clip and colour mask.
    flush();
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawPicture(Texture& texture, Rect source, Rect area, const Transform& transform, Pixel tint,
                           Blend blend) {
    // Also keeps the divisions below from dividing by zero.
    if (source.isEmpty()) return;
    if (ignoresTransparency(blend)) {
        // Shrinks source and area together to the part with ink. For a 100 by 100 source over a
        // 200 by 200 area at the origin, the stretch is 2, so ink at (10, 20) sized 50 by 40 gives
        // an area at (20, 40) sized 100 by 80.
        const Rect inked = source.intersection(texture.inkedArea());
        const Vec2 stretch{area.width / source.width, area.height / source.height};
        area = {area.x + (inked.x - source.x) * stretch.x, area.y + (inked.y - source.y) * stretch.y,
                inked.width * stretch.x, inked.height * stretch.y};
        source = inked;
        if (tint == Pixel{}) return;
    }
    if (const Rect box = transform.apply(area); box.isEmpty() || !box.intersects(pass_.value().clip)) return;

    // Backgrounds cover the most pixels, and not blending them spares reading every one of those.
    if (blend == Blend{} && tint.a == 255 && texture.isOpaque()) blend = kReplace;

    drawQuad(texture,
             {{{transform.apply(Vec2{area.x, area.y}), {source.x, source.y}, tint},
               {transform.apply(Vec2{area.right(), area.y}), {source.right(), source.y}, tint},
               {transform.apply(Vec2{area.x, area.top()}), {source.x, source.top()}, tint},
               {transform.apply(Vec2{area.right(), area.top()}), {source.right(), source.top()}, tint}}},
             blend);
}

void Renderer::fill(const Rect& area, const Transform& transform, Pixel color) {
    drawPicture(*white_, Rect::of(white_->size()), area, transform, color);
}

void Renderer::drawQuad(Texture& texture, const Quad& quad, Blend blend) {
    // A full batch holds 65536 vertices, so its last index, 65535, still fits 16 bits.
    if (&texture != batchTexture_.get() || blend != batchBlend_ || vertices_.size() == kQuadsPerBatch * 4) {
        flush();
        // Holds the texture until the flush, even if its owner lets go of it in the meantime. The
        // texture must therefore be owned by a shared_ptr.
        batchTexture_ = texture.shared_from_this();
        batchBlend_ = blend;
    }
    for (const Corner& corner : quad) {
        vertices_.push_back({corner.position, texture.coordinatesOf(corner.texturePoint), corner.tint});
    }
}

void Renderer::within(const Pass& pass, const Drawing& drawing) {
    flush();
    // The outer pass waits in this local variable, so nested calls unwind in the right order.
    const std::optional<Pass> outer = std::exchange(pass_, pass);
    apply(pass);
    drawing();
    flush();
    pass_ = outer;
    if (outer) {
        apply(*outer);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
}

void Renderer::apply(const Pass& pass) {
    // The buffers are made together with the program and are lost with it, so this one test covers
    // all three.
    if (!program_.exists()) createPipeline();

    // Scissors count in pixels, clips in frame units. With a frame 1000 wide on 2000 pixels, a
    // clip at x 100 and 300 wide becomes 200 and 600.
    Rect scissor = Transform::of({0, 0}, 0, pass.pixels / pass.frame).apply(pass.clip);
    if (pass.target) {
        // Upside down, so that a target holds its top row first like every other texture.
        pass.target->bind();
        glUniform4f(projectionUniform_, 2 / pass.frame.x, -2 / pass.frame.y, -1, 1);
        // Mirrors the clip along with the picture: in a target 100 high, a clip from y 10 to 30
        // starts at 100 - 30 = 70.
        scissor.y = pass.pixels.y - scissor.top();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glUniform4f(projectionUniform_, 2 / pass.frame.x, 2 / pass.frame.y, -1, -1);
    }
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glViewport(0, 0, whole(pass.pixels.x), whole(pass.pixels.y));
    glScissor(whole(scissor.x), whole(scissor.y), whole(scissor.width), whole(scissor.height));
    glColorMask(!pass.alphaOnly, !pass.alphaOnly, !pass.alphaOnly, GL_TRUE);
}

void Renderer::createPipeline() {
    const GLuint program = program_.create();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Locations take effect only at linking, so they are bound before it.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kCoordinates, "coordinates");
    glBindAttribLocation(program, kTint, "tint");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logError("the graphics driver refused the game's shaders");
    glUseProgram(program);
    projectionUniform_ = glGetUniformLocation(program, "projection");

    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < kQuadsPerBatch * 4; first += 4) {
        // Two triangles share the diagonal from lower right to upper left; the second quad gets 4,
        // 5, 6, 6, 5, 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.create());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);

    // The attribute pointers refer to the buffer bound at this moment. It stays bound, so flush
    // can refill it without describing the attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.create());
    describeAttribute(kPosition, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(kCoordinates, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, coordinates));
    describeAttribute(kTint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));

    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    batchTexture_->bind();
    (batchBlend_ == kReplace ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(toGl(batchBlend_.source), toGl(batchBlend_.destination));
    // Fresh storage for each batch spares waiting for a draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    // Every four vertices take six indices, counted from the start of the index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
    batchTexture_.reset();
}

}  // namespace engine
