/*
 * Runs a drag puzzle in which each part has two sprites, one to pick up in the tray and one that
 * follows the finger to the board. Opening lays the object out if the board is empty and shows its
 * tray. Touches then pass through pickAt, dragTo and letGo, which share the one held pointer, and
 * a part brought near enough to its target is marked as placed. The counter and the completeness
 * test both read those marks. Closing keeps the sprites for the next opening, and only flush
 * removes them.
 */
#include "Classes/play/DreamPopup.h"

#include <algorithm>
#include <utility>

namespace lullamoor {
namespace {

constexpr int kOnBoardZ = 3, kPartZ = 4, kHeldZ = 10;
constexpr float kTrayY = 228;
constexpr float kCounterY = 556;
constexpr float kReturnTime = 0.2f;

/// A held part floats clear of the hand that would hide it.
constexpr Vec2 kHover{0, 130};
constexpr Size kProbe{50, 30};
constexpr Size kTarget{30, 30};

std::string digitPicture(int digit) {
    return formatted("dream_count_%d.png", digit);
}

Rect fromCorner(Vec2 corner, Size size) {
    return Rect::between(corner, corner + size);
}

}  // namespace

DreamPopup::DreamPopup() {
    CreateTool("P1_ZV_Transaprant_Image.png", kFrameCentre, 0);
    CreateTool("dream_Board.png", kFrameCentre, 1);
    CreateTool("dreamview_Panel.png", {510, 230}, 2);
    closeButton = CreateTool("dream_Close_Button.png", {231, 600}, kOnBoardZ);
    CreateTool("dream_Count_Box.png", {699, kCounterY}, kOnBoardZ);
    // The two zeros that are not stored fill the tens places and stay as they are, so the box can
    // show counts up to nine.
    CreateTool(digitPicture(0), {654, kCounterY}, kOnBoardZ);
    placedDigit = CreateTool(digitPicture(0), {680, kCounterY}, kOnBoardZ);
    CreateTool(digitPicture(0), {720, kCounterY}, kOnBoardZ);
    totalDigit = CreateTool(digitPicture(0), {743, kCounterY}, kOnBoardZ);
    setScale(0);
    setVisible(false);
}

Ptr<Sprite> DreamPopup::CreateTool(const std::string& picture, Vec2 point, int z) {
    return add<Sprite>(z, picture, point);
}

void DreamPopup::open(int object) {
    // Sprites from an earlier opening are used again, so a different object appears only if flush
    // has emptied the list first.
    if (parts.empty()) layOut(object);
    for (const Part& part : parts) part.inTray->setVisible(true);
    totalDigit->setPicture(digitPicture(static_cast<int>(parts.size())));
    totalDigit->setVisible(true);
    // Ends a shrinkAway still in its delay, which would otherwise shrink the reopened popup.
    stopAllActions();
    setScale(1);
    setVisible(true);
    opened = true;
}

void DreamPopup::layOut(int object) {
    const DreamObject& layout = dreamObject(object);
    silhouette = CreateTool(formatted("Black_%d.png", object), layout.silhouettePoint, kOnBoardZ);
    for (const DreamPart& part : layout.parts) {
        // The held pointer points into this vector, so it must not grow during a drag.
        parts.push_back(
            {&part,
             CreateTool(formatted("dream_obj%d_Object_%d.png", object, part.picture), {part.trayX, kTrayY},
                        kOnBoardZ),
             CreateTool(formatted("Object_%d%d.png", object, part.picture), offStagePoint, kPartZ)});
    }
}

void DreamPopup::close() {
    opened = false;
    setScale(0);
    // Another finger may still be carrying a part, which must not snap and count unseen.
    held = nullptr;
    for (Part& part : parts) part.placed = false;
    showPlacedCount();
    after(0.3f, &DreamPopup::flush_obj);
}

void DreamPopup::flush_obj() {
    // A quick child has the popup open again by now: what she has moved since stays.
    for (const Part& part : parts) part.picture->setVisible(part.placed || &part == held);
}

void DreamPopup::shrinkAway() {
    opened = false;
    // The delay outlasts the 0.4 seconds of snap's animation, so the last part settles before the
    // board goes.
    run(sequence(delay(1), scaleTo(0.3f, 0)));
}

void DreamPopup::flush() {
    silhouette->removeFromParent();
    for (const Part& part : parts) {
        part.inTray->removeFromParent();
        part.picture->removeFromParent();
    }
    parts.clear();
}

void DreamPopup::resetCounter() {
    placedDigit->setPicture(digitPicture(0));
    totalDigit->setVisible(false);
}

void DreamPopup::pickAt(Vec2 point) {
    // One part at a time, or the first would hang in the air with no finger to bring it home.
    if (!opened || held) return;
    const auto touched = std::ranges::find_if(parts, [&](const Part& part) {
        return part.inTray->isVisible() && part.inTray->boundingBox().contains(point);
    });
    if (touched == parts.end()) return;

    audio().playEffect("tap.mp3");
    held = &*touched;
    // After a quick close and reopen, letGo's pending show or a half-finished snap could still be
    // running and would disturb the new drag.
    held->inTray->stopAllActions();
    held->inTray->setVisible(false);
    held->picture->stopAllActions();
    held->picture->setScale(1);
    held->picture->setVisible(true);
    held->picture->setPosition(point);
}

const DreamPart* DreamPopup::dragTo(Vec2 finger) {
    if (!held) return nullptr;
    const Vec2 hovering = finger + kHover;
    held->picture->setPosition(hovering);
    held->picture->setZ(kHeldZ);
    // Overlap is enough, no exact hit is needed. With a target corner at (400, 300), a finger at
    // (380, 160) hovers at (380, 290), and the probe from there to (430, 320) overlaps the target.
    if (!fromCorner(hovering, kProbe).intersects(fromCorner(held->layout->targetCorner, kTarget)))
        return nullptr;

    // With held emptied, the letGo that follows when the finger lifts does nothing and the part
    // stays on the board.
    Part& part = *std::exchange(held, nullptr);
    snap(part);
    return part.layout;
}

void DreamPopup::snap(Part& part) {
    audio().playEffect("shadow match tap.mp3");
    part.picture->setZ(kPartZ);
    part.picture->run(sequence(moveTo(0.1f, part.layout->finalPoint), scaleTo(0.1f, {1.1f, 0.9f}),
                               scaleTo(0.1f, {0.9f, 1.1f}), scaleTo(0.1f, 1)));
    // Counts while the part is still moving, so isComplete can turn true before the animation
    // ends.
    part.placed = true;
    showPlacedCount();
}

void DreamPopup::letGo() {
    if (!held) return;
    const Part& part = *std::exchange(held, nullptr);
    part.picture->run(sequence(moveTo(kReturnTime, part.inTray->position()), hide()));
    // The tray sprite returns just as the flying picture arrives. Until then it is hidden, and
    // pickAt passes over this part.
    part.inTray->run(sequence(delay(kReturnTime), show()));
}

int DreamPopup::placedCount() const {
    return static_cast<int>(std::ranges::count(parts, true, &Part::placed));
}

void DreamPopup::showPlacedCount() {
    placedDigit->setPicture(digitPicture(placedCount()));
}

}  // namespace lullamoor
