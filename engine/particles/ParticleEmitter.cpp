/*
 * Simulates and draws a cloud of short-lived particles from emitter data shared by name. Each
 * update ages and moves the living ones, drops the expired, then emits new ones while the emitter
 * is on. Once it is off and the last particle is gone, it stops updating and, if asked to, leaves
 * its parent. Size, rotation and colour are not stepped along: drawing blends each particle's
 * start and finish looks by the share of its life lived.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/action/Time.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/math/Random.h"
#include "engine/storage/SharedAsset.h"

namespace engine {
namespace {

constexpr auto kStep = static_cast<float>(kStepSeconds);

float pick(EmitterData::Spread spread) {
    // A value of 50 with a variance of 10 gives 50 plus 10 times a factor between -1 and 1, so 40
    // to 60.
    return spread.variance == 0 ? spread.value : spread.value + spread.variance * randomBetween(-1, 1);
}

// Colour channels are scaled by the particle's alpha too, and 0.5 is added so that the cast
// rounds: 200 * 0.5 * 0.5 + 0.5 = 50.5 becomes 50. Shares must lie within 0 to 1 for the result to
// fit a byte.
Pixel filtered(Pixel tint, glm::vec4 color) {
    const auto channel = [&](int level, float share) {
        return static_cast<std::uint8_t>(level * share * color.a + 0.5f);
    };
    return {channel(tint.r, color.r), channel(tint.g, color.g), channel(tint.b, color.b), channel(tint.a, 1)};
}

}  // namespace

ParticleEmitter::ParticleEmitter(const std::string& plist, Vec2 position)
    : name_(plist), data_(sharedAsset(plist, parseEmitter)) {
    if (!data_->picture.empty()) texture_ = textureCache().get(data_->picture);
    setPosition(position);
    restart();
}

void ParticleEmitter::restart() {
    particles_.clear();
    stepsEmitted_ = 0;
    particlesDue_ = 1;  // However slow the emitter, its first step shows something.
    emitting_ = data_->maxParticles > 0;
    setUpdating(true);
}

void ParticleEmitter::removeWhenFinished() {
    removesItself_ = true;
    // An emitter that has already finished has switched its updates off, and it needs one more to
    // remove itself.
    setUpdating(true);
}

void ParticleEmitter::update() {
    for (Particle& particle : particles_) {
        particle.age += kStep;
        particle.velocity += data_->gravity * kStep;
        particle.offset += particle.velocity * kStep;
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return hasReached(particle.age, particle.lifespan); });
    // Emitting comes after the move, so newborn particles are first drawn at age 0, and after the
    // erasure, so the expired have made room under the maximum.
    if (emitting_) emit();
    if (!isFinished()) return;

    particles_.shrink_to_fit();
    setUpdating(false);
    if (removesItself_) removeFromParent();
}

void ParticleEmitter::emit() {
    // Fractions carry over between steps. With 0.4 due per step, the first step has 1.4, emits one
    // and keeps 0.4; the next reaches 0.8 and emits none; the third reaches 1.2 and emits again.
    particlesDue_ += data_->emissionRate * kStep;
    for (; particlesDue_ >= 1 && particleCount() < data_->maxParticles; --particlesDue_) {
        particles_.push_back(makeParticle());
    }
    // A full emitter does not save up for a gush.
    particlesDue_ = std::min(particlesDue_, 1.f);
    // Time is worked out from a whole count of steps, so rounding errors do not pile up. A
    // negative duration sets no end.
    const double elapsed = static_cast<double>(++stepsEmitted_) * kStepSeconds;
    emitting_ = data_->duration < 0 || !hasReached(elapsed, data_->duration);
}

ParticleEmitter::Look ParticleEmitter::pickLook(const EmitterData::Look& look) {
    const auto& [red, green, blue, alpha] = look.color;
    return {std::max(pick(look.size), 0.f), pick(look.rotation),
            glm::clamp(glm::vec4{pick(red), pick(green), pick(blue), pick(alpha)}, 0.f, 1.f)};
}

ParticleEmitter::Particle ParticleEmitter::makeParticle() const {
    const float angle = toRadians(pick(data_->angle));
    // A lifespan of at least one step keeps the division by it in draw from meeting zero.
    return {.birthplace = position(),
            .offset = {pick({0, data_->sourceVariance.x}), pick({0, data_->sourceVariance.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(data_->speed),
            .lifespan = std::max(pick(data_->lifespan), kStep),
            .start = pickLook(data_->start),
            .finish = pickLook(data_->finish)};
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) const {
    if (particles_.empty()) return;
    // Birthplaces are in the parent's space, but toWorld starts from the emitter's own, so they
    // are taken back through its present placement. Born at x = 10 under an unscaled emitter now
    // at 30, a particle starts from -20 and so stays behind. The offset is added afterwards and
    // therefore turns and scales with the emitter. Without an inverse nothing can be placed.
    const auto fromParent = toParent().inverse();
    if (!fromParent) return;

    const Rect picture = Rect::of(texture_->size());
    const Blend blend = data_->additive ? kAdditive : Blend{};
    for (const auto& [birthplace, offset, velocity, lifespan, start, finish, age] : particles_) {
        const float lived = age / lifespan;
        const Transform place = Transform::of(fromParent->apply(birthplace) + offset,
                                              -std::lerp(start.rotation, finish.rotation, lived),
                                              Vec2{std::lerp(start.size, finish.size, lived)});
        // The picture fills a centred unit square, so the blended size is the side length,
        // whatever the picture's proportions.
        renderer.drawPicture(*texture_, picture, {-0.5f, -0.5f, 1, 1}, toWorld * place,
                             filtered(tint(), glm::mix(start.color, finish.color, lived)), blend);
    }
}

}  // namespace engine
