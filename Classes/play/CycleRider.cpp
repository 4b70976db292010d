/*
 * Builds a rider from two skeletons, a body and a head that is its child, each with animations of
 * its own. glueHead runs once on construction and then on each step, taking the head's position,
 * scale and rotation from the bone "Body", so that pedalling carries the head along. Moods are
 * runs on the head alone.
 */
#include "Classes/play/CycleRider.h"

#include "Classes/kit/IdleExpressionCycle.h"

namespace lullamoor {
namespace {

constexpr Vec2 kDustPoint{-100, 6};
constexpr float kNeckForward = 15;
constexpr float kRestingBodyAngle = 80;

/// Her hair has to fall behind her back, so her whole head does.
constexpr int kLongHairedGirl = 3;

}  // namespace

CycleRider::CycleRider(int girl, const Setup& setup)
    : Skeleton(formatted("Girl_%d_Cycle_Body.json", girl), formatted("Girl_%d_Cycle_Body.atlas", girl),
               setup.position),
      dust(add<ParticleEmitter>(1, "BicycleDustParticle.plist", kDustPoint)),
      head(add<Skeleton>(girl == kLongHairedGirl ? -setup.headZ : setup.headZ,
                         formatted("Girl_%d_Cycle_Head.json", girl),
                         formatted("Girl_%d_Cycle_Head.atlas", girl))),
      neckHeight(setup.neckHeight) {
    setScale(setup.scale);
    setTimeScale(setup.scale);
    glueHead();
    everyStep(&CycleRider::glueHead);
}

void CycleRider::pedal() {
    clearTrack();
    queue("Cycling_EB", true);
}

void CycleRider::rest() {
    clearTrack();
    setSlotsToSetupPose();
}

void CycleRider::lookAhead() {
    queueRun(*head, {"Cycling", "Cycling", "Cycling_EB"});
}

void CycleRider::lookHappy() {
    playRun(*head, {"Cycling_Happy", "Cycling_Happy_EB"});
    // Queued behind the happy run, so that her face goes back to the road by itself.
    lookAhead();
}

void CycleRider::lookSad() {
    playRun(*head, {"Cycling_Sad", "Cycling_Sad_EB"});
    lookAhead();
}

void CycleRider::keepLooking(const char* animation) {
    head->clearTrack();
    head->queue(animation, true);
}

void CycleRider::glueHead() {
    const auto body = bone("Body");
    if (!body) return;
    head->setPosition(body->worldPosition + Vec2{kNeckForward, neckHeight});
    head->setScale(body->worldScale);
    // A body bone at 80 leaves the head unturned, and one at 85 gives it -5.
    head->setRotation(kRestingBodyAngle - body->localRotation);
}

}  // namespace lullamoor
