/*
 * Moves a brush picture together with a small separate tip, whose box is what touches the nails.
 * The turned brush's own box would cover far more than its bristles.
 */
#include "Classes/manicure/NailBrush.h"

namespace lullamoor {
namespace {

constexpr Vec2 kBrushFromFinger{50, 0};
constexpr Vec2 kTipFromFinger{105, 10};
constexpr Vec2 kHome{228, 409};

}  // namespace

NailBrush::NailBrush(const char* pictures)
    : looks(pictures),
      tip(add<Sprite>(0, "Manicure_ViewSmall_Nail.png", offStagePoint)),
      brush(add<Sprite>(0, formatted(looks, 1), offStagePoint)) {
    tip->setScale(2);
    brush->setRotation(-130);
}

void NailBrush::dip(int number) {
    pick = number;
    brush->setPicture(formatted(looks, number));
}

void NailBrush::holdAt(Vec2 finger) {
    brush->setVisible(true);
    brush->setPosition(finger + kBrushFromFinger);
    tip->setPosition(finger + kTipFromFinger);
}

void NailBrush::putAway() {
    pick = 0;
    brush->run(sequence(moveTo(0.5f, kHome), hide()));
    // The tip leaves at once, so the brush cannot meet a nail while it flies home.
    tip->setPosition(offStagePoint);
}

}  // namespace lullamoor
