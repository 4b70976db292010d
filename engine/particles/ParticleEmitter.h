#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/particles/EmitterData.h"
#include "engine/scene/Node.h"

namespace engine {

/// Throws particles as its file describes, from the moment it is made.
/// They scale and turn with the emitter, but stay behind in its parent when it moves.
class ParticleEmitter : public Node {
public:
    explicit ParticleEmitter(const std::string& plist, Vec2 position = {0, 0});

    const std::string& name() const { return name_; }

    /// Plays from the beginning; the particles of the run before vanish.
    void restart();

    /// Emits no more; the living particles finish.
    void stop() { emitting_ = false; }

    bool isEmitting() const { return emitting_; }
    bool isFinished() const { return !emitting_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void removeWhenFinished();

protected:
    void update() override;
    void draw(Renderer& renderer, const Transform& toWorld) const override;

private:
    struct Look {
        float size;
        float rotation;
        glm::vec4 color;
    };

    struct Particle {
        Vec2 birthplace;  ///< Where the emitter stood in its parent.
        Vec2 offset;
        Vec2 velocity;
        float lifespan;
        Look start;
        Look finish;
        float age = 0;
    };

    static Look pickLook(const EmitterData::Look& look);
    Particle makeParticle() const;
    void emit();

    std::string name_;
    Ptr<const EmitterData> data_;
    Ptr<Texture> texture_;
    std::vector<Particle> particles_;
    long stepsEmitted_ = 0;
    float particlesDue_ = 0;
    bool emitting_ = false;
    bool removesItself_ = false;
};

}  // namespace engine
