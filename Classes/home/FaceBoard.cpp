/*
 * Runs the painting board from opening to closing. Touches come in through press, drag and
 * release, while taps on list items come in through menu_action, which switches between painting
 * and sticking. Both paths share the mode flags and lastTouch. A portrait exists from open until
 * removeObject, so painting relies on shut clearing paintMode before the portrait goes. Closing
 * reports through onClosed, with the cut-out head or with null.
 */
#include "Classes/home/FaceBoard.h"

#include "Classes/kit/MyEffect.h"

namespace lullamoor {
namespace {

// Indexed by FaceToolbox::Tool, so the rows must keep the order of that enum.
constexpr std::array<Clip, FaceToolbox::kToolCount> kToolPrompts{{
    {"select a color .mp3", 1.38f},
    {"stick the tatoos .mp3", 1.49f},
    {"apply some lips stick .mp3", 2.01f},
    {"apply the paste .mp3", 1.59f},
}};

constexpr float kZoomTime = 0.5f;

enum Z { kBackdropZ = 0, kBoardZ = 15, kPortraitZ = 20, kControlsZ = 30, kStickersZ = 50 };

/// Where a finger makes the paint sound and can carry a sticker.
bool isOverFace(Vec2 point) {
    return point.x > 250 && point.x < 570 && point.y > 200 && point.y < 400;
}

}  // namespace

FaceBoard::FaceBoard(OnClosed onClosed) : onClosed(std::move(onClosed)) {
    // Scale 0 hides the board until open zooms it up.
    setScale(0);
    add<Sprite>(kBackdropZ, "character_selection_black.png", kFrameCentre);
    boardPicture = add<Sprite>(kBoardZ, "face_paint_view_Board.png", kFrameCentre);
    closeButton = add<Sprite>(kControlsZ, "face_paint_view_boardClose.png", Vec2{215, 607});
    deleteButton = add<Sprite>(kControlsZ, "face_paint_view_Delete.png", Vec2{220, 191});
    tickButton = add<Sprite>(kControlsZ, "face_paint_view_Right.png", Vec2{550, 185});
    toolbox = add<FaceToolbox>(kControlsZ, [this](Button& item) { menu_action(item); });
    stickers = add<FaceStickers>(kStickersZ);
}

void FaceBoard::open(int girl) {
    // A quick hand can be back before the last girl has been cleared away.
    cancel(&FaceBoard::removeObject);
    removeObject();
    portrait = add<FacePortrait>(kPortraitZ, girl, boardPicture);
    boardOpen = true;
    // The list waits 1 second while the zoom takes 0.5, so it slides in on a board that is already
    // full size.
    toolbox->showList(FaceToolbox::kColours, 1);
    run(scaleTo(kZoomTime, 1));
}

void FaceBoard::press(const Touches& touches) {
    lastTouch = touches.front().location;
    stickers->deselect();
    if (!boardOpen) return;

    const auto touched = [this](const Ptr<Sprite>& control) {
        return control->boundingBox().contains(lastTouch);
    };
    // Delete, tick and close end the press here. Choosing a tool does not, so the same touch can
    // still pick up a sticker.
    if (touched(deleteButton)) return wipeClean();
    if (touched(tickButton)) return keep();
    if (touched(closeButton)) return discard();
    if (const auto tool = toolbox->toolAt(lastTouch)) chooseTool(*tool);

    if (stickerMode) stickers->pickUp(lastTouch);
    if (touches.size() == 2) stickers->beginPinch();
}

void FaceBoard::drag(const Touches& touches) {
    lastTouch = touches.front().location;
    // paintMode is set only while the board is open and shut clears it, so the portrait cannot be
    // null here.
    if (paintMode) paint(touches.front());
    if (touches.size() == 2) {
        stickers->pinch(touches[0], touches[1]);
    } else if (isOverFace(lastTouch)) {
        stickers->dragTo(lastTouch);
    }
}

void FaceBoard::release() {
    stickers->endTouch();
}

void FaceBoard::chooseTool(FaceToolbox::Tool tool) {
    toolPrompt->play(kToolPrompts[tool]);
    run(say(kButtonClick));
    toolbox->showList(tool);
}

void FaceBoard::menu_action(const Button& item) {
    logDebug("tag=%d", item.tag());
    if (!boardOpen) return;  // Another finger has closed the board meanwhile.

    if (const auto chosen = FaceToolbox::paintOf(item.tag())) {
        run(say(kButtonClick));
        paintMode = true;
        // One brush sprite serves the colours, lipsticks and pastes; it is recoloured and given a
        // new picture at each choice.
        stampBrush.setColor(chosen->colour);
        stampBrush.setPicture(chosen->brush);
    } else if (const auto design = FaceToolbox::stickerOf(item.tag())) {
        run(say({"texture.mp3", 1.33f}));
        logDebug("%s", *design == 2 ? "tag 302" : "tag 301");
        paintMode = false;
        stickerMode = true;
        stickers->stick(*design, lastTouch);
    }
}

void FaceBoard::paint(const Touch& touch) {
    // The rectangle limits the sound, not the stroke: a finger at (300, 250) is heard, while one
    // at (600, 250) paints silently.
    if (isOverFace(touch.location)) paintSound->play({"paint.mp3", 0.31f});
    portrait->canvas->strokeStamp(stampBrush, touch.location, touch.previous);
}

void FaceBoard::wipeClean() {
    click(*deleteButton);
    portrait->canvas->clear();
    stickers->removeAll();
    // Stickers cannot be picked up again until a new one is chosen, but paintMode stays as it was,
    // so painting can go on.
    stickerMode = false;
}

void FaceBoard::discard() {
    click(*closeButton);
    portrait->canvas->clear();
    shut();
    onClosed(nullptr);
}

void FaceBoard::keep() {
    click(*tickButton);
    // The head has to be cut out before shut, which moves the stickers off the face and starts
    // shrinking the board.
    const Ptr<Sprite> paintedFace = portrait->cutOut(*stickers);
    shut();
    onClosed(paintedFace);
}

void FaceBoard::shut() {
    boardOpen = paintMode = stickerMode = false;
    toolbox->putListsAway();
    stickers->parkAll();
    run(scaleTo(kZoomTime, 0));
    // The portrait stays in place while the board shrinks and is removed once the zoom has ended.
    // open cancels this timer, or it would take away the next girl's portrait.
    after(kZoomTime, &FaceBoard::removeObject);
}

void FaceBoard::click(Sprite& control) {
    run(say(kButtonClick));
    control.run(tapBounce());
}

void FaceBoard::removeObject() {
    // There is no portrait before the first opening or after an earlier removal, hence the test.
    if (portrait) portrait->removeFromParent();
    portrait = nullptr;
}

}  // namespace lullamoor
