/*
 * Runs the bedroom where four sleeping girls get their faces painted. The player drags the brush
 * from its cup to a face, which opens the board for that girl; when the board closes with a
 * painted head, the head is laid on her pillow. currentGirl links the two halves, so it must be
 * set before the board can answer. Once each girl is marked done the level is completed, and the
 * marks are cleared for another round.
 */
#include "Classes/home/Face_Paint_View.h"

#include <algorithm>
#include <utility>

#include "Classes/kit/MyEffect.h"
#include "Classes/kit/demoClass.h"

namespace lullamoor {
namespace {

struct Bed {
    float startX;  ///< It slides in from here.
    Vec2 bed, face, blanket, ring;
    float tilt;
    // Small on purpose of the test in dragBrush: the tip's own box has to overlap it before the
    // board opens.
    Rect target;  ///< For the tip of the brush.
    Vec2 paintedFace;
    float paintedScale;
    // Set where the sleeping face has to be hidden once the painted one lies there.
    bool hidesBareFace;
    const char* logLine;
};

// Indexed by girl from 0, the same number that picks her Sleeper and that FaceBoard::open expects.
constexpr std::array<Bed, kGirlCount> kBeds{{
    {1500,
     {549, 530},
     {605, 621},
     {525, 480},
     {572, 596},
     30,
     {560, 571, 20, 5},
     {563, 534},
     0.4f,
     true,
     "intersect1..."},
    {1500,
     {860, 430},
     {772, 513},
     {877, 401},
     {794, 493},
     -35,
     {798, 469, 20, 5},
     {816, 447},
     0.35f,
     false,
     "intersect...2"},
    {-1500,
     {740, 199},
     {670, 254},
     {779, 170},
     {648, 250},
     -50,
     {701, 200, 20, 5},
     {708, 219},
     0.3f,
     false,
     "intersect...3"},
    {-1500,
     {409, 260},
     {341, 347},
     {421, 218},
     {348, 337},
     -35,
     {358, 304, 20, 5},
     {395, 271},
     0.45f,
     true,
     "intersect...4"},
}};

constexpr Vec2 kBrushHome{69, 436};
constexpr Vec2 kCupPoint{94, 375};
constexpr Vec2 kBrushFromFinger{0, 80};
// A finger at (600, 463) puts the tip at (570, 573), inside the first girl's target.
constexpr Vec2 kTipFromFinger{-30, 110};

// The front of the cup covers a brush at kInCupZ. kLiftedZ brings the brush above the cup and the
// rings, yet leaves it under the board.
enum Z { kInCupZ = 1, kCupFrontZ = 2, kRingZ = 5, kLiftedZ = 50, kBoardZ = 100 };

constexpr std::array kPraise{Clip{"do it easily .mp3", 1.64f}, Clip{"do it gently .mp3", 1.43f},
                             Clip{"make it more funny .mp3", 1.8f}, Clip{"yes that 1 .mp3", 1.36f}};

Action brushPulse() {
    return pulse(0.3f, 1.1f);
}

}  // namespace

Face_Paint_View::Face_Paint_View() : LevelFrame({"LM_Face Paint View"}) {
    // The board needs two fingers at once to size and turn stickers.
    demoClass::setMultiTouchOn(true);
    addBackground("face_paint_view_Background-I-pad.png");
    addSleepers();
    addBrushStand();
    boardLayer =
        add<FaceBoard>(kBoardZ, [this](const Ptr<Sprite>& paintedFace) { boardClosed(paintedFace); });
    sound_APPRECIATION(Prompt::Welcome);
}

void Face_Paint_View::addSleepers() {
    // The member pointer chooses which of the bed's points is the goal. The sprite starts at
    // startX but at the goal's own height, so it slides level: the first bed goes from (1500, 530)
    // to (549, 530).
    const auto slideIn = [this](const char* picture, int girl, Vec2 Bed::*place) {
        const Vec2 goal = kBeds[girl].*place;
        auto sprite = add<Sprite>(0, formatted(picture, girl + 1), Vec2{kBeds[girl].startX, goal.y});
        sprite->run(moveTo(1, goal));
        return sprite;
    };
    // The beds stand close, so all of them go under all the heads.
    for (int girl = 0; girl < kGirlCount; ++girl) slideIn("face_paint_view_bed%d.png", girl, &Bed::bed);
    for (int girl = 0; girl < kGirlCount; ++girl) {
        Sleeper& sleeper = sleepers[girl];
        sleeper.face = slideIn("face_paint_view_close_eye_close_eye_face%d.png", girl, &Bed::face);
        sleeper.face->setRotation(kBeds[girl].tilt);
        // The blanket is added after the face at the same level and so covers part of it.
        sleeper.blanket = slideIn("face_paint_view_Blanket(%d).png", girl, &Bed::blanket);
        sleeper.ring = add<Sprite>(kRingZ, "Indication2.png", kBeds[girl].ring);
    }
    hideRings();
}

void Face_Paint_View::addBrushStand() {
    add<Sprite>(0, "face_paint_view_Stand.png", Vec2{87, 326});
    add<Sprite>(0, "face_paint_view_tuthstand_top.png", kCupPoint);
    faceBrush = add<Sprite>(kInCupZ, "face_paint_view_tuthBrush.png", kBrushHome);
    faceBrush->run(brushPulse());
    add<Sprite>(kInCupZ, "face_paint_view_Tube.png", Vec2{133, 444});
    add<Sprite>(kCupFrontZ, "face_paint_view_tuthstand_front1.png", kCupPoint);
    // Serves as the tip of the brush: dragBrush moves it and tests its box against the beds.
    tipNode = add<Sprite>(-1, "dummy.png");
}

void Face_Paint_View::touchesBegan(const Touches& touches) {
    if (!boardLayer->isOpen() && faceBrush->boundingBox().contains(touchPoint(touches))) pickUpBrush();
    boardLayer->press(inOwnSpace(touches));
}

void Face_Paint_View::touchesMoved(const Touches& touches) {
    // The board gets each touch even while the brush is in hand; it ignores what does not concern
    // it while closed.
    boardLayer->drag(inOwnSpace(touches));
    if (brushInHand) dragBrush(touchPoint(touches));
}

void Face_Paint_View::touchesEnded(const Touches& touches) {
    logTouchPoint(touchPoint(touches));
    // If the brush has already opened a board, sendBrushHome has cleared brushInHand, so it is not
    // sent home a second time.
    if (brushInHand) releaseBrush();
    boardLayer->release();
}

Touches Face_Paint_View::inOwnSpace(Touches touches) const {
    // Works on a copy, so the caller's touches keep the scene's coordinates. The previous point is
    // converted too, since strokes and pinches measure from it.
    for (Touch& touch : touches) touch = {touch.id, toLocal(touch.location), toLocal(touch.previous)};
    return touches;
}

// The brush.

void Face_Paint_View::pickUpBrush() {
    brushInHand = true;
    play(kButtonClick);
    // Ends the pulse and any trip home still under way, which would otherwise pull against the
    // finger.
    faceBrush->stopAllActions();
    for (const Sleeper& sleeper : sleepers) {
        // Rings invite the player to the girls who have no painted face yet.
        sleeper.ring->setVisible(!sleeper.paintedFace);
        // An earlier pulse may have been stopped halfway, so the size is reset before a new one
        // starts.
        sleeper.ring->setScale(1);
        sleeper.ring->stopAllActions();
        sleeper.ring->run(ringPulse());
    }
}

void Face_Paint_View::dragBrush(Vec2 point) {
    // Set on each move, so a set_order still pending from an earlier release is undone by the next
    // move.
    faceBrush->setZ(kLiftedZ);
    faceBrush->setRotation(-55);
    faceBrush->setPosition(point + kBrushFromFinger);
    tipNode->setPosition(point + kTipFromFinger);
    for (int girl = 0; girl < kGirlCount; ++girl) {
        // Returning at the first hit keeps one drag from opening two boards.
        if (tipNode->boundingBox().intersects(kBeds[girl].target)) return openBoard(girl);
    }
}

void Face_Paint_View::releaseBrush() {
    faceBrush->run(brushPulse());
    sendBrushHome();
    hideRings();
}

void Face_Paint_View::sendBrushHome() {
    brushInHand = false;
    faceBrush->setRotation(0);
    faceBrush->run(moveTo(0.5f, kBrushHome));
    // The brush stays lifted for the half second it travels and drops behind the cup's front on
    // arrival.
    after(0.5f, &Face_Paint_View::set_order);
}

void Face_Paint_View::set_order() {
    faceBrush->setZ(kInCupZ);
}

void Face_Paint_View::hideRings() {
    for (const Sleeper& sleeper : sleepers) sleeper.ring->setVisible(false);
}

// The board.

void Face_Paint_View::openBoard(int girl) {
    // boardClosed and layOnPillow read this to know whose head has come back.
    currentGirl = girl;
    boardLayer->open(girl);
    settingPanel->SettingPenalHide();
    sleepers[girl].ring->setVisible(false);
    sound_APPRECIATION(Prompt::PaintTheFace);
    after(0.9f, &Face_Paint_View::appration_sound);
    play({"open popUp window.mp3", 1.3f});
    sendBrushHome();
    logDebug("%s", kBeds[girl].logLine);
}

void Face_Paint_View::boardClosed(const Ptr<Sprite>& paintedFace) {
    settingPanel->SettingPenalShow();
    hideRings();
    // Null means the board was closed without keeping the picture, so her face and her done mark
    // stay as they were.
    if (!paintedFace) return;

    layOnPillow(paintedFace);
    sleepers[currentGirl].girlDone = true;
    // Painting the same girl twice marks her once, so completion takes all four girls, in whatever
    // order.
    if (std::ranges::all_of(sleepers, &Sleeper::girlDone)) complete();
}

void Face_Paint_View::layOnPillow(const Ptr<Sprite>& paintedFace) {
    const Bed& bed = kBeds[currentGirl];
    paintedFace->setPosition(bed.paintedFace);
    paintedFace->setScale(bed.paintedScale);
    paintedFace->setRotation(bed.tilt);
    addChild(paintedFace);
    // The new head is added after the blankets, so they are raised to lie over it again.
    for (const Sleeper& sleeper : sleepers) sleeper.blanket->setZ(kLiftedZ);

    Sleeper& sleeper = sleepers[currentGirl];
    // Stores the new head and removes the one it replaces, so repainting does not stack heads. The
    // first time there is nothing to remove.
    if (const auto earlier = std::exchange(sleeper.paintedFace, paintedFace)) earlier->removeFromParent();
    if (bed.hidesBareFace) sleeper.face->setVisible(false);
}

void Face_Paint_View::complete() {
    settingPanel->OpenSettingPanel();
    settingPanel->menuItem->run(pulse(0.5f, 0.9f));
    // Clearing the marks means all four must be painted again before the next celebration. The
    // painted heads stay, so the rings do not come back.
    for (Sleeper& sleeper : sleepers) sleeper.girlDone = false;
    // Another round earns another celebration, but not another level.
    if (!std::exchange(levelRecorded, true)) progressionRule();
    after(1.5f, &Face_Paint_View::completion_particle);
}

// The voice.

void Face_Paint_View::sound_APPRECIATION(Prompt promptStep) {
    // A prompt that the gate turns away is dropped here, not kept for later.
    if (!promptGate->admit()) return;
    if (promptStep == Prompt::Welcome) {
        run(sequence(delay(0.5f), say({"it's painting time.mp3", 1.85f}), delay(1),
                     say({"let's be naughty let's paint the faces .mp3", 3.44f})));
    } else {
        run(sequence(delay(0.9f), say({"color the face .mp3", 1.36f})));
    }
}

void Face_Paint_View::appration_sound() {
    praiseSometimes(kPraise);
}

}  // namespace lullamoor
