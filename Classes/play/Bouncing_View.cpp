/*
 * A touch on a bed's button makes that girl jump and fills her bar by a fifth. The jump locks its
 * own bed and sets timers for the praise, the landing and the unlocking, while the other bed stays
 * free for use. Between jumps a repeating timer for each side feeds idle gestures to the girl's
 * animation queue. Once both bars are full, the settings panel is hidden and the level returns to
 * the map.
 */
#include "Classes/play/Bouncing_View.h"

#include <algorithm>

#include "Classes/kit/MyEffect.h"

namespace lullamoor {
namespace {

struct Placed {
    const char* picture;
    Vec2 position;
};

struct BedLayout {
    Placed sheet;
    Placed yellow;   ///< On the sheet.
    Placed blanket;  ///< On the sheet.
    Placed pillow;
    Vec2 button, barFrame, girl, feathers;
    Clip jumpSound;
    // Seconds between calls of idel_effect, before the first jump and after one. The left girl's
    // 1.5 s lies past the landing at 1.3 s, which matters because her call clears the track; the
    // right girl's 0.9 s lies before it.
    float idleInterval, idleIntervalAfterJump;
};

// Indexed by Side, so the left bed has to come first.
constexpr BedLayout kBeds[]{
    {.sheet = {"bouncingview_Bed_1_Bed_Sheet.png", {290, 290}},
     .yellow = {"bouncingview_Bed_1_Body_Yellow.png", {199, 223}},
     .blanket = {"Bouncing_view_Blanket2.png", {398 / 1.8f, 446 / 2.f}},
     .pillow = {"boincingview_Pillow_2.png", {227, 445}},
     .button = {81, 150},
     .barFrame = {49, 318},
     .girl = {289, 315},
     .feathers = {284, 338},
     .jumpSound = {"jump 1.mp3", 0.57f},
     .idleInterval = 0,
     .idleIntervalAfterJump = 1.5f},
    {.sheet = {"bouncingview_Bed_2_Bed_sheet.png", {760, 290}},
     .yellow = {"bouncingview_Bed_2Yellow.png", {197, 221}},
     .blanket = {"Bouncing_view_Blanket.png", {174, 217}},
     .pillow = {"bouncingview_Pillow_1.png", {830, 445}},
     .button = {942, 150},
     .barFrame = {980, 313},
     .girl = {752, 315},
     .feathers = {749, 329},
     .jumpSound = {"jump 2.mp3", 0.76f},
     .idleInterval = 0.1f,
     .idleIntervalAfterJump = 0.9f},
};

// The landing sound, the feathers and the next jump on this bed wait this long. It is longer than
// kBarTime, so the bar has stopped moving when the bed unlocks.
constexpr float kLandingTime = 1.3f;
constexpr float kBarTime = 1;
// Has to reach 100 in whole steps, because fillBar tests for equality: 80 + 20 is exactly 100,
// while steps of 30 would go from 90 to 120.
constexpr float kPercentPerJump = 20;
// Doubles as the mark of a finished bed: isFinished reads it back from the button, so nothing else
// may give a button this opacity.
constexpr int kFinishedOpacity = 50;
constexpr const char* kButtonUp = "Bouncing_view_Up.png";

constexpr Clip kPraise[]{{"nice .mp3", 1.15f},
                         {"they are liking it .mp3", 1.49f},
                         {"wooo they are enjoying .mp3", 2.45f},
                         {"they are loving it .mp3", 1.36f}};

// Searches from the index behind `after`. With ones at 2 and 5, the constructor's first call
// passes 0 and gets 2, and its second passes 2 and gets 5; index 0 is not looked at. When no 1 is
// left the result is the container's size.
int nextPickedGirl(int after) {
    return static_cast<int>(std::find(select_char1.begin() + after + 1, select_char1.end(), 1) -
                            select_char1.begin());
}

}  // namespace

bool Bouncing_View::Bed::isFinished() const {
    return button->opacity() == kFinishedOpacity;
}

Bouncing_View::Bouncing_View() : LevelFrame({"Bouncing View"}) {
    addBackground("Bouncing_view_Background_2.png");
    int girl = 0;
    for (const Side side : kSides) {
        addBed(side);
        addControls(side);
        girl = nextPickedGirl(girl);
        addGirl(side, girl);
    }
    logDebug("Char1 %d", char_no1);
    logDebug("Char2 %d", char_no2);
    sound_APPRECIATION();
}

void Bouncing_View::addBed(Side side) {
    const BedLayout& layout = kBeds[side];
    const auto place = [](Node& parent, const Placed& what) {
        return parent.add<Sprite>(0, what.picture, what.position);
    };
    Bed& bed = beds[side];
    add<Sprite>(0, formatted("bouncingview_Bed_%d_Body.png", side + 1), layout.sheet.position);
    bed.sheet = place(*this, layout.sheet);
    // Children of the sheet, so they move with it when it wobbles.
    place(*bed.sheet, layout.yellow);
    place(*bed.sheet, layout.blanket);
    bed.pillow = place(*this, layout.pillow);
}

void Bouncing_View::addControls(Side side) {
    Bed& bed = beds[side];
    bed.button = add<Sprite>(0, kButtonUp, kBeds[side].button);
    const auto frame = add<Sprite>(0, "Bouncing_view_progressbar1.png", kBeds[side].barFrame);
    bed.bar = frame->add<ProgressBar>(5, "Bouncing_view_progressbar2.png", frame->contentSize() / 2.f);
    bed.bar->setChangeRate({0, 1});
}

void Bouncing_View::addGirl(Side side, int number) {
    Bed& bed = beds[side];
    bed.girl = add<Skeleton>(5, formatted("Bouncing_View_girls_%d.json", number),
                             formatted("Bouncing_View_girls_%d.atlas", number), kBeds[side].girl);
    bed.girl->setScale(0.45f);
    bed.idle = add<IdleExpressionCycle>(0);
    idel_effect(side);
    // A poll: idel_effect returns at once while the cycle is busy, so a short interval does not
    // pile up gestures.
    every(kBeds[side].idleInterval, &Bouncing_View::idel_effect, side);
}

void Bouncing_View::sound_APPRECIATION() {
    run(sequence(delay(1), say({"hey little girl want to play.mp3", 2.97f}), delay(0.1f),
                 say({"they want to hope on bed .mp3", 1.82f}), delay(0.5f),
                 say({"press the button .mp3", 1.62f})));
}

void Bouncing_View::touchesBegan(const Touches& touches) {
    for (const Side side : kSides) {
        const Bed& bed = beds[side];
        if (bed.takesTouchAt(touchPoint(touches)) && !bed.jumpLock && bed.bar->runningActionCount() == 0) {
            return jump(side);
        }
    }
}

void Bouncing_View::touchesEnded(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    logTouchPoint(point);
    for (const Bed& bed : beds) {
        if (!bed.takesTouchAt(point)) continue;
        bed.button->setPicture(kButtonUp);
        logDebug("touch end..");
    }
}

void Bouncing_View::jump(Side side) {
    Bed& bed = beds[side];
    bed.jumpLock = true;
    bed.button->setPicture("Bouncing_view_Down.png");
    play(kBeds[side].jumpSound);
    after(1, &Bouncing_View::appration_sound);
    fillBar(*bed.bar);

    playRun(*bed.girl, {"Jump_Start", "Jump_Cycle", "Jump_to_Normal"});
    // The old timer has to go, since the interval after a jump is a different one. The busy mark
    // is cleared because it would otherwise hold back the new timer's first gesture.
    cancel(&Bouncing_View::idel_effect, side);
    every(kBeds[side].idleIntervalAfterJump, &Bouncing_View::idel_effect, side);
    bed.idle->clearBusy();
    bed.idle->rewind();

    MyEffect::SimpleJelly(*bed.sheet, 0.05f, kLandingTime);
    MyEffect::SimpleJelly(*bed.pillow, 0.05f, kLandingTime);
    run(sequence(delay(kLandingTime), say({"down on bed.mp3", 0.44f})));
    after(kLandingTime, &Bouncing_View::char_legparticle, side);
    after(kLandingTime, &Bouncing_View::resume_Tap, side);
}

void Bouncing_View::fillBar(ProgressBar& bar) {
    const float from = bar.percentage();
    // A full bar can still be jumped on. If the left girl starts her last jump at 0 s and the
    // right girl hers at 0.9 s, complete_view moves to 1.9 s, but the left bed unlocks at 1.3 s.
    if (from == 100) return;
    bar.run(progressFromTo(kBarTime, from, from + kPercentPerJump));
    if (from + kPercentPerJump == 100) {
        // One pending call serves both beds, so two bars that fill close together end in a single
        // celebration.
        cancel(&Bouncing_View::complete_view);
        after(kBarTime, &Bouncing_View::complete_view);
    }
}

void Bouncing_View::idel_effect(Side side) {
    Bed& bed = beds[side];
    if (bed.idle->isBusy()) return;
    // The right girl is asked while she is still in the air, so her run waits behind her jump.
    if (side == Left) bed.girl->clearTrack();
    const Gesture gesture = bed.idle->takeGesture();
    queueRun(*bed.girl, usualIdleRun(gesture));
    bed.idle->markBusy(side == Left && gesture == Gesture::LookRight ? 7 : 9);
}

void Bouncing_View::char_legparticle(Side side) {
    addBurst(5, "cover_play_feathers.plist", kBeds[side].feathers);
    play(kSparkle);
}

void Bouncing_View::appration_sound() {
    praiseSometimes(kPraise);
}

void Bouncing_View::complete_view() {
    for (const Bed& bed : beds) {
        if (bed.bar->percentage() == 100) bed.button->setOpacity(kFinishedOpacity);
    }
    celebrate(5);
    play(kSparkle);
    if (!std::ranges::all_of(beds, &Bed::isFinished)) return;

    settingPanel->SettingPenalHide();
    play({"hey we enjoyed a lot .mp3", 2.24f});
    after(3, &Bouncing_View::rediredct_level);
}

void Bouncing_View::rediredct_level() {
    progressionRule();
    returnToLevelMap();
}

}  // namespace lullamoor
