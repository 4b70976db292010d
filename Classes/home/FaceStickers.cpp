/*
 * Keeps the stickers on the painting board and moves, sizes and turns the selected one. pickUp
 * makes the selection that dragTo and pinch act on, and both do nothing without one. A pinch
 * blocks dragging until endTouch, so a finger left behind cannot pull the sticker away.
 */
#include "Classes/home/FaceStickers.h"

#include <algorithm>
#include <cmath>

namespace lullamoor {
namespace {

constexpr Vec2 kLandingPoint{347, 299};
constexpr Vec2 kStickerFromFinger{0, 40};
constexpr float kSmallest = 0.25f;
constexpr float kLargest = 3;

float degreesOf(Vec2 direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

}  // namespace

void FaceStickers::stick(int design, Vec2 from) {
    const auto sticker = add<Sprite>(0, formatted("face_paint_view_texture%d.png", design), from);
    sticker->setScale(0);
    sticker->run(together(scaleTo(0.6f, 1), moveTo(1, kLandingPoint)));
    // Appending keeps the oldest first, which pickUp relies on.
    stickers.push_back(sticker);
}

void FaceStickers::pickUp(Vec2 point) {
    logDebug("sticker %d", stickerCount());
    for (const auto& sticker : stickers) {
        // The search goes on after a match, so the last one wins: if the first and third stickers
        // both lie under the finger, the third is selected.
        if (!sticker->boundingBox().contains(point)) continue;
        selectedSticker = sticker;
        sticker->setZ(0);  // To the front.
    }
}

void FaceStickers::endTouch() {
    deselect();
    touchMode = TouchMode::Drag;
}

void FaceStickers::dragTo(Vec2 finger) {
    if (selectedSticker && touchMode == TouchMode::Drag)
        selectedSticker->setPosition(finger + kStickerFromFinger);
}

void FaceStickers::pinch(const Touch& first, const Touch& second) {
    if (!selectedSticker) return;
    beginPinch();

    const float span = distanceBetween(first.location, second.location);
    const float spanBefore = distanceBetween(first.previous, second.previous);
    // A span of zero would divide by zero or shrink the sticker to nothing, so it counts as no
    // change. Otherwise spreading from 100 to 150 gives 1.5; a sticker at scale 2.5 would reach
    // 3.75 and is held at 3.
    const float ratio = span == 0 || spanBefore == 0 ? 1 : span / spanBefore;
    const float size = std::clamp(selectedSticker->scale().x * ratio, kSmallest, kLargest);
    logDebug("%f", size);
    selectedSticker->setScale(size);

    const Vec2 pivot = selectedSticker->position();
    // Only the first finger turns the sticker: swinging from 10 to 25 degrees around its centre
    // lowers the dial by 15. Crossing the 180 degree line adds or takes a full turn, which looks
    // the same.
    stickerTurn -= degreesOf(first.location - pivot) - degreesOf(first.previous - pivot);
    logDebug("Dial :: %f", stickerTurn);
    selectedSticker->setRotation(stickerTurn);
}

void FaceStickers::parkAll() {
    for (const auto& sticker : stickers) sticker->setPosition(offStagePoint);
}

void FaceStickers::removeAll() {
    for (const auto& sticker : stickers) sticker->removeFromParent();
    stickers.clear();
}

}  // namespace lullamoor
