/*
 * Waits, then shows the sparkle or bubbles with their sound, reading kind and point only when the
 * timer ends.
 */
#include "Classes/kit/ParticleSetup.h"

namespace lullamoor {

void ParticleSetup::ResetParticle(bool asBubbles, Vec2 point, float wait) {
    bubbles = asBubbles;
    sparklePoint = point;
    after(wait, &ParticleSetup::ResetTimer);
}

void ParticleSetup::ResetTimer() {
    if (bubbles) {
        // This must precede the new sound, which it would otherwise silence.
        audio().stopAllEffects();
        audio().playEffect("particle1.mp3");
        add<ParticleEmitter>(9990, "bubbles.plist", Vec2{512, 0});
    } else {
        audio().playEffect("particle.mp3");
        add<ParticleEmitter>(10000, "blue_particle.plist", sparklePoint);
    }
}

}  // namespace lullamoor
