#pragma once

namespace engine {

/// Owns the name of a GL object and forgets it when its context is lost, so that its owner makes it anew.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Buffer, Program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    bool exists() const;

    /// Makes a fresh, empty object; only for one that does not exist.
    unsigned create();
    unsigned name() const { return name_; }

    /// Every object made so far went with its context.
    static void forgetAll();

private:
    Kind kind_;
    unsigned name_ = 0;
    unsigned context_ = 0;
};

}  // namespace engine
