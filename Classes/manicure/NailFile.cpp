/*
 * Carries the file under the finger and, once told to file a nail, plays the whole job from timed
 * actions. The stations give each nail its contact box, the start of its clippings and the file's
 * resting place. Filing and flying home both end the hold, so the finger must take the file again.
 */
#include "Classes/manicure/NailFile.h"

#include "Classes/kit/SoundAction.h"

namespace lullamoor {
namespace {

struct Station {
    Rect target;
    Vec2 clippingStart;
    Vec2 restPoint;
};

constexpr PerNail<Station> kStations{{
    {{397, 448, 5, 5}, {392, 446}, {350, 424}},
    {{561, 693, 5, 5}, {557, 695}, {521, 678}},
    {{699, 733, 5, 5}, {701, 731}, {653, 713}},
    {{823, 672, 5, 5}, {821, 671}, {791, 662}},
    {{967, 520, 5, 5}, {965, 525}, {924, 504}},
}};

struct Flight {
    float wait;
    Vec2 way;
};

// Three clippings fly to each side. The last start at 2 seconds and are gone by 2.5, within the
// filing time of 3.
constexpr std::array<Flight, 6> kClippingFlights{{
    {0.5f, {30, 50}},
    {1.5f, {30, 50}},
    {2, {30, 50}},
    {0.5f, {-30, 50}},
    {1.5f, {-30, 50}},
    {2, {-30, 50}},
}};

constexpr Vec2 kFromFinger{110, 50};
constexpr Vec2 kHome{104, 451};
constexpr Vec2 kRub{30, 20};
constexpr Clip kRasp{"nail file.mp3", 0.26f};

}  // namespace

NailFile::NailFile() {
    for (auto& clipping : clippings)
        clipping = add<Sprite>(0, "Manicure_ViewCut_nail_part.png", offStagePoint);
    cutter = add<Sprite>(0, "Tool_Use_Nail_Cutter.png", offStagePoint);
}

bool NailFile::liesAt(Vec2 point) const {
    return cutter->boundingBox().contains(point);
}

bool NailFile::reaches(NailSlot slot) const {
    return cutter->boundingBox().intersects(kStations[slot].target);
}

void NailFile::holdAt(Vec2 finger) {
    cutterHeld = true;
    cutter->setVisible(true);
    cutter->setPosition(finger + kFromFinger);
}

void NailFile::file(NailSlot slot) {
    cutterHeld = false;
    cutter->setPosition(kStations[slot].restPoint);
    // Each rub goes out and back in 1 second, so three fill kFilingTime and leave the file at its
    // resting point.
    cutter->run(repeat(3, sequence(moveBy(0.5f, kRub), moveBy(0.5f, -kRub))));
    run(sequence(delay(0.1f), say(kRasp), repeat(3, sequence(delay(0.5f), say(kRasp)))));
    scatterClippings(kStations[slot].clippingStart);
}

void NailFile::flyHome(float wait) {
    cutterHeld = false;
    cutter->run(sequence(delay(wait), moveTo(0.5f, kHome), hide()));
}

/// They whirl faster with every nail.
void NailFile::scatterClippings(Vec2 from) {
    // The first nail's clippings turn once in 0.3 seconds, the fifth nail's five times.
    clippingSpin += 360;
    for (std::size_t i = 0; i < clippings.size(); ++i) {
        const auto& [wait, way] = kClippingFlights[i];
        Sprite& clipping = *clippings[i];
        // Without this the endless spin from the previous nail would go on and add to the new one.
        clipping.stopAllActions();
        clipping.setPosition(from);
        clipping.run(forever(rotateBy(0.3f, clippingSpin)));
        clipping.run(sequence(delay(wait), fadeIn(0), moveBy(0.5f, way), fadeOut(0)));
    }
}

}  // namespace lullamoor
