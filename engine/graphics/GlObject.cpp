/*
 * Ties each GL name to the context it was made in by a counter, so that raising the counter
 * disowns every earlier object at once.
 */
#include "engine/graphics/GlObject.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Starts at 1, because an object never created carries 0 and must not count as existing.
unsigned currentContext = 1;

}  // namespace

GlObject::~GlObject() {
    // A name from a lost context may by now belong to another object.
    if (!exists()) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
}

bool GlObject::exists() const {
    return context_ == currentContext;
}

unsigned GlObject::create() {
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
    context_ = currentContext;
    return name_;
}

void GlObject::forgetAll() {
    ++currentContext;
}

}  // namespace engine
