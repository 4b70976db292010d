/*
 * Keeps four ring sprites that pulse as targets and retire one at a time when a tool touches them.
 */
#include "Classes/craft/CornerRings.h"

namespace lullamoor {

CornerRings::CornerRings() {
    for (auto& ring : cornerRings) ring = add<Sprite>(0, kPicture, offStagePoint);
    off();
}

void CornerRings::pulse() {
    for (const auto& ring : cornerRings) ringPulse(*ring);
}

void CornerRings::off() {
    for (const auto& ring : cornerRings) ringOff(*ring);
}

bool CornerRings::take(int ring, const Node& tool) {
    if (!tool.boundingBox().intersects(at(ring).boundingBox())) return false;
    off();
    // Scale 0 alone would not retire the ring, since the next pulse sets it back to 1; off stage
    // it stays away until placed again.
    place(ring, offStagePoint);
    return true;
}

void CornerRings::ringPulse(Node& ring) {
    ring.stopAllActions();
    ring.setScale(1);
    ring.run(forever(sequence(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f))));
}

void CornerRings::ringOff(Node& ring) {
    ring.stopAllActions();
    ring.setScale(0);
}

}  // namespace lullamoor
