/*
 * Carries one utensil at a time for the kitchen's steps and gives them shared hints, sounds and
 * touch pauses. pick() stores an errand, drag() moves its utensil until hasArrived() holds, and
 * release() ends it early. Either way the errand ends with exactly one of its two callbacks.
 */
#include "Classes/home/Worktop.h"

#include <utility>

#include "Classes/home/DropTarget.h"

namespace lullamoor {
namespace {

constexpr float kRingReach = 30;

}  // namespace

// Hints and sparkles become children of the scene, like the utensils. The scene and the panel are
// held by reference and must outlive this node.
Worktop::Worktop(Layer& kitchenScene, SettingPanel& panel)
    : scene(kitchenScene),
      settingPanel(panel),
      hint(scene.add<HintAnimation>(HintAnimation::kZ)),
      sparkles(scene.add<ParticleSetup>(ParticleSetup::kZ)) {}

Ptr<Sprite> Worktop::place(int z, const char* picture, Vec2 position) {
    return scene.add<Sprite>(z, picture, position);
}

Ptr<Sprite> Worktop::placeHidden(int z, const char* picture, Vec2 position) {
    auto sprite = place(z, picture, position);
    sprite->setVisible(false);
    return sprite;
}

Ptr<Sprite> Worktop::placeShrunk(int z, const char* picture, Vec2 position) {
    auto sprite = place(z, picture, position);
    sprite->setScale(0);
    return sprite;
}

void Worktop::pick(Errand next, const char* sound) {
    audio().playEffect(sound);
    ringAt(next.route.ring);
    errand = std::move(next);
}

void Worktop::drag(Vec2 finger) {
    if (!errand) return;
    settingPanel.SettingPenalHide();
    errand->utensil->setPosition(finger + errand->route.grip);
    if (errand->probe) errand->probe->setPosition(finger + errand->route.probeGrip);
    if (!hasArrived(finger)) return;

    settingPanel.SettingPenalShow();
    audio().playEffect("put tap.mp3");
    hideRing();
    // The errand is cleared before its callback runs, so the callback may pick the next utensil,
    // and a later release() does not call letGoElsewhere().
    std::exchange(errand, std::nullopt)->dropped();
}

bool Worktop::hasArrived(Vec2 finger) const {
    // A probe replaces the utensil only in this box test; the ring test below still uses the
    // utensil's own position.
    const Sprite& tip = errand->probe ? *errand->probe : *errand->utensil;
    if (tip.boundingBox().intersects(dropTarget(errand->route.target))) return true;

    // Utensils hang well away from the finger. A child who brings either of them to the ring has done as
    // asked.
    const auto isOnRing = [this](Vec2 point) {
        // With the ring at (760, 126), a finger at (778, 150) is 18 and 24 away, a distance of
        // exactly 30, and still counts.
        return distanceBetween(point, errand->route.ring) <= kRingReach;
    };
    return isOnRing(finger) || isOnRing(errand->utensil->position());
}

void Worktop::release() {
    settingPanel.SettingPenalShow();
    if (!errand) return;
    hideRing();
    std::exchange(errand, std::nullopt)->letGoElsewhere();
}

// Touch pauses for the same half second as the flight. Without an easing the plain move is used.
void Worktop::sendBack(Sprite& utensil, Vec2 home, Action (*easing)(Action)) {
    const Action flight = moveTo(kReturnTime, home);
    utensil.run(easing ? easing(flight) : flight);
    pauseTouch(kReturnTime);
}

void Worktop::pauseTouch(float seconds) {
    scene.setTouchEnabled(false);
    after(seconds, &Worktop::StartTouchEnable);
}

void Worktop::ringAt(Vec2 point, float wait) {
    hideRing();  // A ring that still shows would not wait.
    hint->RoundHint(point, wait);
}

void Worktop::play(const Clip& clip, float wait) {
    // Each call starts its own sequence, so several clips can be lined up at once with different
    // waits.
    run(sequence(delay(wait), say(clip)));
}

void Worktop::startLoop(const char* sound) {
    loop = audio().loopEffect(sound);
}

void Worktop::stopLoop() {
    audio().stopEffect(std::exchange(loop, 0));
}

void Worktop::onExit() {
    // A loop does not end by itself and would otherwise play on after the kitchen is left.
    stopLoop();
}

}  // namespace lullamoor
