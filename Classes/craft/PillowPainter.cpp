/*
 * Runs the drawing panel of the pillow scene: a canvas, a sliding row of colours and three picture
 * buttons. The owner passes its touches in: `press` answers a touch that begins and returns
 * whether drawing goes on, and `paint` stamps the brush along a move. The row's buttons and the
 * small spots both end in `pickColour`, which tints the one brush that `paint` uses. `open` starts
 * the timed entrance, and `finish` puts the panel away and returns the captured drawing.
 */
#include "Classes/craft/PillowPainter.h"

#include "Classes/craft/PillowFabric.h"
#include "Classes/kit/FilteringMenu.h"
#include "Classes/kit/MyEffect.h"

namespace lullamoor {
namespace {

// A colour's index in `kPaints` is its number everywhere: for its spot, its button and, with an
// offset, its tag.
struct Paint {
    Color colour;
    float spotX;
};
constexpr std::array kPaints{
    Paint{{255, 93, 93}, 300},   Paint{{255, 174, 68}, 360},  Paint{{255, 116, 188}, 440},
    Paint{{62, 245, 255}, 520},  Paint{{143, 112, 255}, 580}, Paint{{219, 135, 255}, 660},
    Paint{{116, 255, 137}, 740},
};
constexpr int kColourCount = kPaints.size();
constexpr float kButtonRowY = 160;

/// The spots lie under the palette's buttons: at full size the two rows would be one jumble.
constexpr float kSpotScale = 0.36f;

constexpr Size kPaletteWindow{495, 150};
constexpr Size kPaletteLength{753, 150};
constexpr Vec2 kFirstPaletteButton{50, 70};
constexpr Vec2 kPaletteStep{110, 0};
constexpr int kFirstPaletteTag = 1001;

constexpr Vec2 kBrushOffset{190, 240};
constexpr float kOpensAfter = 6.2f;
constexpr Clip kPaintSound{"paint.mp3", 0.31f};

// The bounds themselves are outside: x 250 is silent, 251 is not. Strokes beyond the zone still
// paint.
constexpr bool isInPaintSoundZone(Vec2 point) {
    return point.x > 250 && point.x < 570 && point.y > 200 && point.y < 400;
}

std::string pictureOf(int colour) {
    return formatted("Pilow_Fight_Color%d.png", colour + 1);
}

}  // namespace

PillowPainter::PillowPainter()
    : paintPanel(add<Layer>(0)),
      paletteView(add<ScrollView>(1, kPaletteWindow, ScrollView::Direction::Horizontal)),
      paintSound(add<SelfStoppingClip>(0)),
      brush(std::make_shared<Sprite>("Main_Brush_9.png")) {
    // The zero scale also makes `press` ignore touches until `open` has finished growing the
    // panel.
    paintPanel->setScale(0);
    paintPanel->add<Sprite>(0, "Pilow_Fight_Decorate_Board.png", kFrameCentre);
    closeButton = paintPanel->add<Sprite>(5, "Pilow_Fight_Decorate_Close.png", Vec2{820, 600});
    clearButton = paintPanel->add<Sprite>(0, "Pilow_Fight_Decorate_Delete.png", Vec2{220, kButtonRowY});
    tickButton = paintPanel->add<Sprite>(0, "Pilow_Fight_Decorate_Right.png", Vec2{820, kButtonRowY});
    for (int colour = 0; colour < kColourCount; ++colour) {
        colourSpots.push_back(
            paintPanel->add<Sprite>(0, pictureOf(colour), Vec2{kPaints[colour].spotX, kButtonRowY}));
        colourSpots.back()->setScale(kSpotScale);
    }
    canvas = paintPanel->add<PaintCanvas>(4, 680, 390, kBrushOffset, PaintCanvas::Stroke::Exclusive);
    canvas->setPosition({512, 430});
    addPalette();
}

void PillowPainter::addPalette() {
    paletteView->setPosition({270, 89});
    paletteView->setVisible(false);
    paletteView->container().setContentSize(kPaletteLength);
    for (int colour = 0; colour < kColourCount; ++colour) {
        paletteButtons.push_back(std::make_shared<Button>(pictureOf(colour), kFirstPaletteTag + colour,
                                                          [this](Button& button) { Menu_Action(button); }));
        // A menu per button holds the place in the row, colour 3 at x 50 + 3 * 110 = 380, so that
        // `open` can slide the button itself to {0, 0}.
        const auto menu = paletteView->container().add<MenuPanel2>(0, Menu::Buttons{paletteButtons.back()});
        menu->setPosition(kFirstPaletteButton + kPaletteStep * static_cast<float>(colour));
    }
}

void PillowPainter::open() {
    paintPanel->run(sequence(delay(kOpensAfter), scaleTo(0.5f, 1)));
    paletteView->run(sequence(delay(kOpensAfter), show()));
    for (const auto& button : paletteButtons) {
        // One full row length to the left: even the last button, in its menu at x 710, starts at
        // 710 - 753 = -43.
        button->setX(-kPaletteLength.x);
        button->run(sequence(delay(6.5f), moveTo(1, {0, 0})));
    }
}

PillowPainter::Outcome PillowPainter::press(Vec2 touchPoint) {
    // The boxes of the panel's children do not shrink with it.
    if (paintPanel->scale().x < 1) return Outcome::StillPainting;

    for (int colour = 0; colour < kColourCount; ++colour) {
        if (colourSpots[colour]->boundingBox().contains(touchPoint)) pickColour(colour);
    }
    if (answers(*clearButton, touchPoint)) {
        canvas->clear();
    } else if (answers(*tickButton, touchPoint)) {
        return Outcome::Kept;
    } else if (answers(*closeButton, touchPoint)) {
        // The scene calls `finish` after a discard too, so the canvas is emptied first.
        canvas->clear();
        return Outcome::Discarded;
    }
    return Outcome::StillPainting;
}

// A hit has effects, the click and the bounce, so ask once per touch and button.
bool PillowPainter::answers(Sprite& button, Vec2 touchPoint) {
    if (!button.boundingBox().contains(touchPoint)) return false;
    run(say(kButtonClick));
    button.run(tapBounce());
    return true;
}

void PillowPainter::Menu_Action(Button& button) {
    logDebug("TagLog==%d", button.tag());
    // Tag 1003 gives index 2, the third entry of `kPaints`.
    pickColour(button.tag() - kFirstPaletteTag);
}

void PillowPainter::pickColour(int colour) {
    run(say(kButtonClick));
    logDebug("paintbrush%d", colour + 1);
    colourPicked = true;
    brush->setColor(kPaints[colour].colour);
}

void PillowPainter::paint(const Touch& touch, Vec2 touchPoint) {
    // No colour is chosen at the start, and a move leaves no mark until one is.
    if (!colourPicked) return;
    if (isInPaintSoundZone(touchPoint)) paintSound->play(kPaintSound);
    canvas->strokeStamp(*brush, touch.location, touch.previous);
}

Capture PillowPainter::finish() {
    // The half second's wait keeps the canvas at full size while the capture below is asked for.
    paintPanel->run(sequence(delay(0.5f), scaleTo(0.5f, 0)));
    paletteView->setVisible(false);
    return captureToFile({canvas.get()}, kPillowDrawing);
}

}  // namespace lullamoor
