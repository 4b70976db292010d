/*
 * Draws the hand and dresses its nails from the record. The constructor lays a rough edge and dirt
 * only over nails that still need work, and the later calls take those overlays away or repaint a
 * nail. The record itself is only read here, so a caller has to change it before asking for a
 * repaint.
 */
#include "Classes/manicure/LargeHand.h"

namespace lullamoor {
namespace {

struct Finger {
    const char* plain;
    const char* designs;
    const char* rough;
    const char* dirt;
    Vec2 nailPoint;
    Vec2 overlayPoint;
};

// clang-format off
constexpr PerNail<Finger> kFingers{{
    {"Fingure_5_nail.png", "Fingure_5_Texture(%d).png",
     "Fingure_5_rough_nail.png", "Fingure_5_rough_nail_injury.png", {407, 426}, {407, 426}},
    {"Manicure_Viewnail_1Fingure_1.png", "Fingure_1Manicure_ViewTexture(%d).png",
     "NEW_Fingure_1_rough_nail.png", "Fingure_1_rough_nail_injury.png", {564, 674}, {564, 674}},
    {"Fingure_2_nail.png", "Fingure_2_Texture(%d).png",
     "NEW_Fingure_2_rough_nail.png", "Fingure_2_rough_nail_injury.png", {698, 706}, {698, 706}},
    {"Fingure_3_nail.png", "Fingure_3_Texture(%d).png",
     "NEW_Fingure_3_rough_nail.png", "Fingure_3_rough_nail_injury.png", {815, 645}, {817, 649}},
    {"Fingure_4_nail.png", "1Fingure_4_Texture(%d).png",
     "NEW_Fingure_4_rough_nail.png", "Fingure_4_rough_nail_injury.png", {954, 503}, {954, 503}},
}};
// clang-format on

}  // namespace

LargeHand::LargeHand(const HandState& handState) : state(handState) {
    add<Sprite>(0, "Manicure_ViewHand.png", Vec2{664, 363});
    for (const NailSlot slot : kNailSlots) {
        const Finger& finger = kFingers[slot];
        nail[slot] = add<Sprite>(0, finger.plain, finger.nailPoint);
        if (!state.filed[slot]) roughOverlay[slot] = add<Sprite>(0, finger.rough, finger.overlayPoint);
        // The overlays depend on the record as it is now. Marking a nail later leaves its overlay
        // in place, ready to be removed with a delay.
        if (!state.cleaned[slot]) dirtOverlay[slot] = add<Sprite>(0, finger.dirt, finger.overlayPoint);
        coloremaintain(slot);
    }
}

std::optional<NailSlot> LargeHand::nailMeeting(const Rect& box) const {
    // Bounding boxes are compared, not the painted shapes, so a box that touches two neighbours
    // gives the earlier slot.
    for (const NailSlot slot : kNailSlots) {
        if (nail[slot]->boundingBox().intersects(box)) return slot;
    }
    return std::nullopt;
}

void LargeHand::coloremaintain(NailSlot slot) {
    const int design = state.design[slot];
    // Design 3 on the thumb gives "Fingure_5_Texture(3).png"; 0 brings back the plain nail. The
    // tint is set on either picture, so a design is tinted with the polish too.
    nail[slot]->setPicture(design == 0 ? kFingers[slot].plain : formatted(kFingers[slot].designs, design));
    nail[slot]->setColor(state.tintOf(slot));
}

void LargeHand::washOffDirt(NailSlot slot, float wait) {
    // The overlay must exist, so this is only for a nail that was not yet cleaned when the hand
    // was built.
    dirtOverlay[slot]->run(sequence(delay(wait), fadeOut(0)));
}

void LargeHand::smoothEdge(NailSlot slot, float wait) {
    // As with the dirt, a nail filed before this hand was built has no overlay to hide.
    roughOverlay[slot]->run(sequence(delay(wait), hide()));
}

}  // namespace lullamoor
