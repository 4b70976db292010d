/*
 * Runs a pop-up pad to write on with a finger: a touch on a dot tints the brush, moves stamp it on
 * the canvas, and `capture` returns the sheet as a picture. `open` and `close` scale the pad and
 * set the flag that `stroke` obeys. The buttons report to the owner's callback, which has to act
 * on them.
 */
#include "Classes/craft/SignaturePad.h"

#include <array>

namespace lullamoor {
namespace {

struct Ink {
    float dotY;
    Color colour;
};
// The order gives the picture numbers, and an ink's index is also that of its dot.
constexpr std::array kInks{
    Ink{695, {255, 5, 5}},   Ink{641, {255, 5, 234}}, Ink{587, {146, 5, 255}}, Ink{534, {40, 5, 255}},
    Ink{481, {5, 146, 255}}, Ink{429, {5, 240, 255}}, Ink{376, {5, 255, 99}},  Ink{325, {252, 255, 5}},
    Ink{274, {255, 93, 5}},  Ink{223, {70, 255, 5}},
};
constexpr float kDotX = 285;
constexpr Vec2 kBrushOffset{310, 220};

}  // namespace

SignaturePad::SignaturePad(const Button::Callback& onButton)
    : brush(std::make_shared<Sprite>("Invite_White_Dot.png")) {
    setScale(0);
    brush->setScale(0.4f);
    brush->setColor(kInks.front().colour);

    add<Sprite>(0, "INVITATION_PANAL_COLOR_pop_up.png", kFrameCentre);
    for (const Ink& ink : kInks) {
        // Taken before the dot is added, so the first is number 1.
        const int number = static_cast<int>(colourDots.size()) + 1;
        colourDots.push_back(
            add<Sprite>(1, formatted("INVITATION_PANAL_COLOR_Color_%d.png", number), Vec2{kDotX, ink.dotY}));
    }
    signCanvas = add<PaintCanvas>(2, 410, 490, kBrushOffset, PaintCanvas::Stroke::Inclusive);
    signCanvas->setPosition({530, 464});

    const auto padMenu = add<Menu>(1);
    padMenu->add<Button>(0, "INVITATION_PANAL_COLOR_Close_Button.png", kClose, onButton);
    padMenu->add<Button>(0, "INVITATION_PANAL_COLOR_Delete_Button.png", kClear, onButton);
    padMenu->add<Button>(0, "INVITATION_PANAL_COLOR_Right_Button.png", kAccept, onButton);
    padMenu->alignHorizontally(30);
    padMenu->setPosition({550, 125});
}

void SignaturePad::open() {
    open_ = true;
    // Every opening starts with an empty sheet.
    clear();
    growTo(1, 0.5f);
}

void SignaturePad::close(float seconds) {
    // Strokes stop at once, not when the shrinking ends.
    open_ = false;
    growTo(0, seconds);
}

void SignaturePad::growTo(float scale, float seconds) {
    // Otherwise a slow opening would outlast a quick closing.
    stopAllActions();
    run(scaleTo(seconds, scale));
}

// The first dot hit wins. On a miss the brush keeps its colour and the caller gets false.
bool SignaturePad::pickColourAt(Vec2 point) {
    for (std::size_t dot = 0; dot < kInks.size(); ++dot) {
        if (!colourDots[dot]->boundingBox().contains(point)) continue;
        brush->setColor(kInks[dot].colour);
        return true;
    }
    return false;
}

void SignaturePad::stroke(Vec2 current, Vec2 previous) {
    if (open_) signCanvas->strokeStamp(*brush, current, previous);
}

Ptr<Sprite> SignaturePad::capture() {
    const Capture sheet = captureToFile({signCanvas.get()}, "Image_Save.png");
    if (sheet.saved) {
        logDebug("Image Captured Successfully");
        logDebug("%s", sheet.path.c_str());
    }
    // Returned even if the file could not be saved.
    return sheet.picture;
}

}  // namespace lullamoor
