/*
 * Runs a loop of wish, search and find. genrate_random picks a target that is still wanted and
 * shows it in the bubble; a touch then lights a quarter, finds the target or counts as a miss.
 * Touches are off at the start and after a find or a miss, and hide_wrong is what turns them on
 * again. Tables are joined by index: an object's file number is its index plus one, and a corner's
 * index is its Quarter.
 */
#include "Classes/play/Candy_Hunt_View.h"

#include "Classes/kit/MyEffect.h"

namespace lullamoor {
namespace {

using enum Candy_Hunt_View::Quarter;

struct QuarterLayout {
    Rect area;
    const char* lampOff;
    const char* lampOn;
    Vec2 lamp, hand;
    int veilNumber;                       ///< Of the veil that leaves this quarter lit.
    int logNumber;                        ///< The log counts clockwise.
    Candy_Hunt_View::Quarter litAtFirst;  ///< Lit when the first wish lies here, so that a lamp is needed.
};

constexpr const char* kPinkOff = "Candy_view_Light_pink_off.png";
constexpr const char* kPinkOn = "Candy_view_Light_pink_on.png";
constexpr const char* kRedOff = "Candy_view_Light_red_off.png";
constexpr const char* kRedOn = "Candy_view_Light_red_on.png";

// Indexed by Quarter, so the rows keep the order of the enum. The areas overlap: object 22 at
// {529, 265} lies in both lower ones and can be found with either lamp. In each row litAtFirst
// differs from the row's own quarter.
constexpr QuarterLayout kLayouts[]{
    {{5, 339, 500, 400}, kPinkOff, kPinkOn, {55, 580}, {190, 550}, 2, 1, LowerRight},
    {{514, 385, 500, 350}, kPinkOff, kPinkOn, {973, 645}, {830, 630}, 1, 2, LowerLeft},
    {{6, 10, 550, 330}, kRedOff, kRedOn, {52, 149}, {180, 125}, 4, 4, UpperLeft},
    {{522, 14, 520, 420}, kRedOff, kRedOn, {970, 149}, {830, 178}, 3, 3, UpperRight},
};
constexpr std::array kQuarters{UpperLeft, UpperRight, LowerLeft, LowerRight};
constexpr Vec2 kQuartersMeet{512, 350};

/// Of objects 1 to 39. Two have no place in the room.
constexpr Vec2 kObjectPoints[]{
    {592, 318}, {988, 286},    {238, 225}, {939, 373}, {279, 415}, {845, 525}, {120, 318}, {42, 270},
    {213, 123}, offStagePoint, {470, 151}, {705, 156}, {337, 179}, {909, 216}, {387, 683}, offStagePoint,
    {447, 259}, {824, 457},    {374, 435}, {800, 381}, {329, 351}, {529, 265}, {739, 694}, {80, 473},
    {845, 365}, {786, 237},    {397, 350}, {132, 507}, {138, 213}, {109, 127}, {511, 327}, {849, 150},
    {779, 103}, {613, 190},    {233, 335}, {859, 295}, {772, 303}, {815, 284}, {679, 271}};
constexpr int kToppledObject = 30;

// The counter's right-hand digit is a fixed picture, candy_hunt_6.png, and the left one loads a
// picture by count, so another goal needs both looked after.
constexpr int kGoal = 6;
// Counted across wishes: a find does not set the count back, show_msg does.
constexpr int kMissesBeforePause = 3;

constexpr Clip kPraise[]{{"amazing .mp3", 1.41f}, {"great job .mp3", 1.43f}, {"lovely .mp3", 1.25f}};
constexpr Clip kMissLines[]{
    {"no no no.mp3", 1.36f}, {"not that 1.mp3", 1.36f}, {"try again .mp3", 1.2f}, {"incorrect .mp3", 0.83f}};

// Takes 2.1 s: 15 turns of 0.1 s make 1.5 s and 675 degrees, then come a rest of 0.1 s and a last
// 0.5 s. The second moveTo leads to where the picture already is, so it holds it in place while it
// shrinks.
Action spinUpAndAway(Vec2 from) {
    const Vec2 raised = from + Vec2{0, 50};
    return backOut(sequence(together(scaleTo(0.6f, 1), moveTo(0.9f, raised), repeat(15, rotateBy(0.1f, 45))),
                            delay(0.1f), together(moveTo(0.5f, raised), scaleTo(0.3f, 0))));
}

}  // namespace

Candy_Hunt_View::Candy_Hunt_View() : LevelFrame({.screenName = "Candy Hunt View", .startsWithTouch = false}) {
    addBackground("Candy_view_Background_Ipad.png");
    addObjects();
    addCorners();
    addWishAndCounter();
    after(0.1f, &Candy_Hunt_View::genrate_random);
    sound_APPRECIATION(sequence(delay(0.5f), say({"let's find the objects .mp3", 1.85f}), delay(0.9f),
                                say({"tap to switch on the different lights .mp3", 2.37f})));
}

void Candy_Hunt_View::addObjects() {
    int number = 0;
    for (const Vec2 point : kObjectPoints) {
        const auto picture = add<Sprite>(0, formatted("Candy_view_Object(%d).png", ++number), point);
        if (number == kToppledObject) picture->setRotation(60);
        // Objects 10 and 16 are kept so that indices go on matching file numbers, but they start
        // as not wanted and are never picked.
        objects.push_back({picture, point != offStagePoint});
    }
}

void Candy_Hunt_View::addCorners() {
    for (const Quarter quarter : kQuarters) {
        const QuarterLayout& layout = kLayouts[quarter];
        auto& [lamp, hand, veil] = corners[quarter];
        veil = add<Sprite>(3, formatted("Candy_view_blackbg%d.png", layout.veilNumber), kFrameCentre);
        veil->setVisible(false);
        lamp = add<Sprite>(5, layout.lampOff, layout.lamp);
        hand = add<Sprite>(5, "General_Indication Hand.png", layout.hand);
        hand->setScale(0);
        lamp->setFlipX(layout.lamp.x > kQuartersMeet.x);
        hand->setFlipX(layout.lamp.x > kQuartersMeet.x);
    }
    corners[LowerLeft].hand->run(sequence(moveTo(1, {180, 125}), moveTo(1, {200, 105})));
}

void Candy_Hunt_View::addWishAndCounter() {
    // She starts far off to the left, and the first genrate_random slides her in. On later calls
    // she is already there, so the same move shows nothing.
    girl = add<Sprite>(5, "Candy_view_Girl(1).png", Vec2{-6600, 699});
    bubble = add<Sprite>(4, "Candy_view_Bubble.png", Vec2{117, 661});
    bubble->setAnchor({0, 0});
    bubble->setScale(0);
    wantedPicture = add<Sprite>(5, "Candy_view_thumb(1).png", Vec2{170, 733});
    wantedPicture->setScale(0);

    wrongMarker = add<Sprite>(10, "candy_hunt_wrong-icon.png", offStagePoint);
    wrongMarker->run(pulse(0.2f, 1.2f));

    add<Sprite>(5, "candy_hunt_Count_Box.png", Vec2{514, 733});
    countDigit = add<Sprite>(5, "candy_hunt_0.png", Vec2{480, 733});
    add<Sprite>(5, "candy_hunt_6.png", Vec2{545, 733});
}

void Candy_Hunt_View::genrate_random() {
    bubble->stopAllActions();
    bubble->run(sequence(delay(1), scaleTo(0.5f, 1)));
    wantedPicture->stopAllActions();
    wantedPicture->run(sequence(delay(1.5f), scaleTo(0.5f, 1)));
    girl->setPicture(formatted("Candy_view_Girl(%d).png", girlNumber));
    girl->run(moveTo(0.9f, {66, 699}));

    // Sure to end, because at most five of the 37 objects in the room have been found when it
    // runs.
    do {
        target = randomBelow(static_cast<int>(objects.size()));
    } while (!objects[target].wanted);
    thinking_bubble();
    if (!firstDrawDone) hintAtFirstTarget();
    // Touches come on after 1.5 s, just as the first wish begins to grow.
    after(1.5f, &Candy_Hunt_View::hide_wrong);
}

void Candy_Hunt_View::thinking_bubble() {
    wantedPicture->setPicture(formatted("Candy_view_thumb(%d).png", target + 1));
}

void Candy_Hunt_View::hintAtFirstTarget() {
    const Vec2 away = kObjectPoints[target] - kQuartersMeet;
    // Object 27 at {397, 350} is level with the meeting point and so falls in no quarter. It gets
    // neither veil nor hand, and as firstDrawDone stays false, the next draw tries again.
    if (away.x == 0 || away.y == 0) return;
    const Quarter quarter =
        away.y > 0 ? (away.x < 0 ? UpperLeft : UpperRight) : (away.x < 0 ? LowerLeft : LowerRight);
    showOnlyVeil(corners[kLayouts[quarter].litAtFirst].veil.get());
    corners[quarter].hand->setScale(0.7f);
    firstDrawDone = true;
}

void Candy_Hunt_View::showOnlyVeil(const Sprite* veil) {
    // A null veil matches none of them, which leaves the whole room lit.
    for (const Corner& corner : corners) corner.veil->setVisible(corner.veil.get() == veil);
}

void Candy_Hunt_View::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    // Lamps are tested first because each stands inside its own quarter's area: the one at {55,
    // 580} lies in {5, 339, 500, 400}. Otherwise a touch on the active quarter's lamp would count
    // as a miss.
    for (const Quarter quarter : kQuarters) {
        if (corners[quarter].lamp->boundingBox().contains(point)) return switchOn(quarter);
    }
    if (!kLayouts[activeQuarter].area.contains(point)) return;
    objects[target].picture->boundingBox().contains(point) ? find() : miss(point);
}

void Candy_Hunt_View::switchOn(Quarter quarter) {
    corners[quarter].hand->setScale(0);
    play(kButtonClick);
    showOnlyVeil(corners[quarter].veil.get());
    for (const Quarter each : kQuarters) {
        corners[each].lamp->setPicture(each == quarter ? kLayouts[each].lampOn : kLayouts[each].lampOff);
    }
    activeQuarter = quarter;
    logDebug("lamp%d %d", kLayouts[quarter].logNumber, quarter + 1);
}

void Candy_Hunt_View::find() {
    play({"toy tap.mp3", 0.44f});
    sound_APPRECIATION(sequence(delay(1.2f), say({"aw you found out .mp3", 1.72f})));
    after(0.2f, &Candy_Hunt_View::appration_sound);

    auto& [picture, wanted] = objects[target];
    wanted = false;
    picture->run(spinUpAndAway(picture->position()));
    addBurst(1, "hiddenObjectFound.plist", picture->position());

    // Off for 2.5 s: 1 s until the next draw, then 1.5 s until hide_wrong. After the sixth find
    // nothing turns touches on again.
    setTouchEnabled(false);
    countDigit->setPicture(formatted("candy_hunt_%d.png", ++findCount));
    findCount == kGoal ? complete() : after(1, &Candy_Hunt_View::genrate_random);
}

void Candy_Hunt_View::miss(Vec2 point) {
    logDebug("wrong%d", kLayouts[activeQuarter].logNumber);
    setTouchEnabled(false);
    wrongMarker->setPosition(point);
    after(0.2f, &Candy_Hunt_View::wrong_vocal);
    // The count rises at once, not when the timer fires. A first or second miss blocks touches for
    // 0.5 s, a third for 0.5 + 4.5 = 5 s.
    after(0.5f,
          ++wrongCount == kMissesBeforePause ? &Candy_Hunt_View::show_msg : &Candy_Hunt_View::hide_wrong);
}

void Candy_Hunt_View::complete() {
    showOnlyVeil(nullptr);
    celebrate(5);
    play(kSparkle);
    progressionRule();
    settingPanel->SettingPenalHide();
    after(2.5f, &Candy_Hunt_View::redirect_level);
}

void Candy_Hunt_View::hide_wrong() {
    wrongMarker->setPosition(offStagePoint);
    setTouchEnabled(true);
}

void Candy_Hunt_View::show_msg() {
    // A rest, so that tapping everywhere is no way to win.
    wrongMarker->setPosition(offStagePoint);
    wrongCount = 0;
    after(4.5f, &Candy_Hunt_View::hide_wrong);
}

void Candy_Hunt_View::sound_APPRECIATION(Action prompt) {
    // A prompt that the gate turns down is dropped, not kept for later.
    if (promptGate->admit()) run(std::move(prompt));
}

void Candy_Hunt_View::appration_sound() {
    praiseSometimes(kPraise);
}

void Candy_Hunt_View::wrong_vocal() {
    praiseSometimes(kMissLines);
}

void Candy_Hunt_View::redirect_level() {
    play({"wow you found all the hidden objects .mp3", 3.47f});
    returnToLevelMap();
}

}  // namespace lullamoor
