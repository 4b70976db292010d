/*
 * Moves the nail dropper through its states and lets a drop fall from it. The finger carries it
 * until the caller snaps it over a nail; a squeeze there releases the drop and leaves the dropper
 * lying, from where it can be picked up again or sent home. The slot stored by the snap decides
 * where the squeeze is accepted, where the drop starts and which bulb point is returned, so
 * snapping has to come first.
 */
#include "Classes/manicure/Dropper.h"

namespace lullamoor {
namespace {

struct Station {
    Rect target;
    Vec2 snapPoint;
    Vec2 bulbPoint;
    Rect dropPoint;
    Vec2 dropStart;
};

// Indexed by nail slot, so the order of the rows matters.
constexpr PerNail<Station> kStations{{
    {{407, 429, 5, 5}, {300, 489}, {234, 499}, {190, 489, 55, 55}, {403, 485}},
    {{565, 672, 5, 5}, {458, 715}, {389, 721}, {383, 711, 55, 55}, {562, 707}},
    {{700, 706, 5, 5}, {596, 740}, {533, 744}, {514, 731, 55, 55}, {704, 735}},
    {{822, 651, 5, 5}, {719, 700}, {655, 710}, {643, 690, 55, 55}, {825, 692}},
    {{957, 505, 5, 5}, {856, 558}, {786, 566}, {777, 553, 55, 55}, {962, 552}},
}};

constexpr Vec2 kFromFinger{110, 0};
constexpr Vec2 kHome{105, 566};
constexpr const char* kPicture = "Tool_Use_dropper.png";

}  // namespace

Dropper::Dropper()
    : drop(add<Sprite>(0, "Tool_Use_drop.png", Vec2{408, 483})),
      dropper(add<Sprite>(0, kPicture, offStagePoint)) {
    drop->setScale(0);
    dropper->setRotation(-60);
}

bool Dropper::liesAt(Vec2 point) const {
    return dropperState == State::Lying && dropper->boundingBox().contains(point);
}

bool Dropper::reaches(NailSlot slot) const {
    return dropper->boundingBox().intersects(kStations[slot].target);
}

std::optional<NailSlot> Dropper::squeezedAt(Vec2 point) const {
    if (dropperState == State::Snapped && kStations[snappedOver].dropPoint.contains(point))
        return snappedOver;
    return std::nullopt;
}

void Dropper::holdAt(Vec2 finger) {
    dropperState = State::InHand;
    // Needed because the flight home ends by hiding the sprite.
    dropper->setVisible(true);
    dropper->setPosition(finger + kFromFinger);
}

void Dropper::carryTo(Vec2 finger) {
    // Takes back the pressed picture that a squeeze leaves behind.
    dropper->setPicture(kPicture);
    holdAt(finger);
}

void Dropper::snapOver(NailSlot slot) {
    dropperState = State::Snapped;
    snappedOver = slot;
    dropper->setPosition(kStations[slot].snapPoint);
}

void Dropper::squeeze() {
    // Leaving Snapped makes squeezedAt answer nothing until the next snap, so each snap yields one
    // drop.
    dropperState = State::Lying;
    dropper->setPicture("Tool_Use_dropper_press.png");
    drop->setScale(0);
    drop->setPosition(kStations[snappedOver].dropStart);
    // On the first nail the drop grows at (403, 485) and falls to (403, 435); the instant fade-in
    // undoes the fade-out of the drop before.
    drop->run(sequence(fadeIn(0), scaleTo(0.1f, 1), moveBy(0.5f, {0, -50}), fadeOut(0)));
}

void Dropper::flyHome(float wait) {
    dropperState = State::Away;
    dropper->run(sequence(delay(wait), moveTo(0.5f, kHome), hide()));
}

Vec2 Dropper::bulbPoint() const {
    return kStations[snappedOver].bulbPoint;
}

}  // namespace lullamoor
