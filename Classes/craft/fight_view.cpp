/*
 * Runs a pillow fight in which a tap on a girl sends the pillow flying at her and the scene ends
 * once the progress bar is full. Touches just start the flight; update() compares the pillow's box
 * with the girls' heads frame by frame and marks the hits. Each girl ducks on a timer of her own
 * and cannot be hit until a second timer makes her Ready again. The bar follows the number of
 * girls in state Hit, and when it reaches 100 the timers are stopped before the celebration and
 * the return to the map.
 */
#include "Classes/craft/fight_view.h"

#include <algorithm>

#include "Classes/craft/PillowFabric.h"
#include "Classes/kit/PaintCanvas.h"
#include "Classes/shell/Progress.h"

namespace lullamoor {
namespace {

struct Place {
    Vec2 feet;
    Vec2 head;
    float peepPeriod;
    // Holds until the first duck, at 4 seconds, when rand_sitexp1() puts the girls on a common
    // beat of half a second.
    float firstIdleInterval;

    /// Where pillows land and come from.
    constexpr Vec2 face() const { return feet + Vec2{0, 250}; }
};
constexpr std::array<Place, kGirlCount> kPlaces{{
    {{158, 300}, {159, 597}, 4, 0},
    {{500, 300}, {499, 569}, 6, 0.1f},
    {{680, 300}, {685, 590}, 5, 0.2f},
    {{880, 300}, {883, 586}, 7, 0.3f},
}};

struct Furnishing {
    const char* picture;
    Vec2 point;
};
constexpr std::array kFurniture{
    Furnishing{"Fight_view_Sofa_Big.png", {700, 389}},
    Furnishing{"Fight_view_Sofa_Chair.png", {185, 369}},
    Furnishing{"pilow_1.png", {172, 428}},
    Furnishing{"pilow_6.png", {617, 442}},
    Furnishing{"pilow_1.png", {811, 451}},
    Furnishing{"Fight_view_Carpet.png", {529, 151}},
    Furnishing{"Fight_view_Chair.png", {930, 128}},
};

constexpr std::array kPraise{Clip{"let's have fun .mp3", 1.43f}, Clip{"let's have more fun .mp3", 1.85f},
                             Clip{"oh they are enjoying .mp3", 1.9f}, Clip{"they are loving it .mp3", 1.33f}};

constexpr Vec2 kPillowRest{500, -384};
constexpr float kFlightTime = 1;
// Must stay below the shortest peep period, 4, so that a girl is Ready again before she next
// ducks.
constexpr float kHidingTime = 1.5f;
constexpr float kIdleRunTime = 9;
// With four girls this is 25, which adds up to exactly 100, the value update() compares the bar
// with.
constexpr float kPercentPerHit = 100.f / kGirlCount;

}  // namespace

fight_view::fight_view() : LevelFrame({"LM_fight view"}) {
    addBackground("Fight_view_Background.png");
    addPillow();
    add<Sprite>(0, "Fight_view_table lamp.png", Vec2{1010, 469});
    addGirls();
    // Added after the girls on the same level, which puts the sofas in front of them.
    for (const Furnishing& piece : kFurniture) add<Sprite>(0, piece.picture, piece.point);
    addProgressBar();

    createpilow();
    every(5, &fight_view::createpilow);
    setUpdating(true);
    run(sequence(delay(0.5f), say({"tap on the character .mp3", 1.56f})));
}

void fight_view::addPillow() {
    logDebug("pilowno,%d", pilow_no);
    pillow = add<Sprite>(5, chosenFabric().pillow, kPillowRest);
    if (const auto drawing = loadSavedPicture(kPillowDrawing)) {
        pillow->add<Sprite>(15, drawing, pillow->contentSize() / 2.f)->setScale(0.8f);
    }
}

void fight_view::addGirls() {
    for (int girl = 0; girl < kGirlCount; ++girl) {
        const Place& place = kPlaces[girl];
        girls[girl].figure = add<Skeleton>(0, formatted("Bouncing_View_girls_%d.json", girl + 1),
                                           formatted("Bouncing_View_girls_%d.atlas", girl + 1), place.feet);
        girls[girl].figure->setScale(0.4f);
        girls[girl].idle = add<IdleExpressionCycle>(0);
        // Needs the figure and the idle cycle set just above. Calling it here starts her first
        // idle run without waiting for the timer.
        ideleffect1(girl);
        every(place.firstIdleInterval, &fight_view::ideleffect1, girl);
        every(place.peepPeriod, &fight_view::rand_sitexp1, girl);
    }
}

void fight_view::addProgressBar() {
    const auto frame = add<Sprite>(0, "Pilow_Fight_progress1.png", Vec2{495, 740});
    progressBar = frame->add<ProgressBar>(5, "Pilow_Fight_progress2.png", frame->contentSize() / 2.f);
}

void fight_view::touchesBegan(const Touches& touches) {
    // A throw occupies the pillow for 1.3 seconds, pause included, and touches in that time are
    // dropped. A girl who is hiding or already hit can still be aimed at, but brings no score.
    if (pillow->runningActionCount() > 0) return;
    for (int girl = 0; girl < kGirlCount; ++girl) {
        if (girls[girl].figure->boundingBox().contains(touchPoint(touches))) return throwAt(girl);
    }
}

void fight_view::touchesEnded(const Touches& touches) {
    logTouchPoint(touchPoint(touches));
}

// The timers run beside the pillow's own actions, so the feathers burst as it lands, at 1 second,
// whether or not it has hit. Two full turns leave it upright, and after the pause it jumps back to
// its resting place at full size.
void fight_view::throwAt(int girl) {
    after(0.5f, &fight_view::appration_sound);
    after(kFlightTime, &fight_view::particle_genarate1, girl);
    pillow->run(sequence(together(scaleTo(kFlightTime, 0.2f), moveTo(kFlightTime, kPlaces[girl].face()),
                                  rotateBy(kFlightTime, 720)),
                         delay(0.3f), moveTo(0, kPillowRest), scaleTo(0, 1)));
}

void fight_view::update() {
    // The bar takes half a second to fill, so the scene ends when it is seen full and not at the
    // moment of the last hit.
    if (progressBar->percentage() == 100) return finish();
    for (int girl = 0; girl < kGirlCount; ++girl) {
        // The girl aimed at plays no part here: a Ready girl whose head point lies in the pillow's
        // box is hit, even before it lands, and the lowest index goes first.
        if (girls[girl].state == State::Ready && pillow->boundingBox().contains(kPlaces[girl].head))
            return hit(girl);
    }
}

void fight_view::hit(int girl) {
    // This is final. reset_face1() is scheduled when she starts Hiding and has run by the time she
    // is Ready, so none is left to undo the hit.
    girls[girl].state = State::Hit;
    playRun(*girls[girl].figure, {"hide_and_peep_animation_show_hited", "Ideal"});
    if (girl == 0) logDebug("face1 ");

    // Counted afresh, so that a hit while the bar is still moving loses nothing.
    const auto hits = static_cast<float>(std::ranges::count(girls, State::Hit, &Girl::state));
    progressBar->stopAllActions();
    // Starts from where the bar stands: if the third hit comes at 40, on the way to 50, the bar
    // runs from 40 to 75.
    progressBar->run(progressFromTo(0.5f, progressBar->percentage(), hits * kPercentPerHit));
}

void fight_view::finish() {
    settingPanel->DisabledAll();
    // Also switches update() off, which would otherwise call finish() again on the next frame,
    // since the bar stays at 100.
    stopTimers();
    setTouchEnabled(false);
    play({"hey we enjoyed a lot .mp3", 2.24f});
    play(kSparkle);
    celebrate(5);
    unlockNextLevel();  // This is the last level, so the map opens on it again.
    after(2.5f, &fight_view::redirect_level);
}

// Timers set with a girl's number are cancelled girl by girl, the others once. There are two lists
// because methods with different signatures cannot share one. Pending feathers and praise go too,
// so nothing from an unfinished throw breaks into the ending.
void fight_view::stopTimers() {
    setUpdating(false);
    for (int girl = 0; girl < kGirlCount; ++girl) {
        for (const auto timer : {&fight_view::rand_sitexp1, &fight_view::reset_face1,
                                 &fight_view::ideleffect1, &fight_view::particle_genarate1}) {
            cancel(timer, girl);
        }
    }
    for (const auto timer :
         {&fight_view::createpilow, &fight_view::particle_charater, &fight_view::appration_sound}) {
        cancel(timer);
    }
}

void fight_view::redirect_level() {
    returnToLevelMap();
}

/// She ducks and peeps out again. A girl who has been hit goes on playing, but stays hit.
void fight_view::rand_sitexp1(int girl) {
    playRun(*girls[girl].figure, {"hide_and_peep_animation_hide", "hide_and_peep_animation_show",
                                  "hide_and_peep_animation_show_idle"});
    for (int each = 0; each < kGirlCount; ++each) {
        // One girl's duck restarts the idle timers of the whole group, not just her own.
        cancel(&fight_view::ideleffect1, each);
        every(0.5f, &fight_view::ideleffect1, each);
    }
    // Leaving before the state changes also leaves reset_face1() unscheduled, which would make her
    // Ready again.
    if (girls[girl].state == State::Hit) return;
    girls[girl].state = State::Hiding;
    after(kHidingTime, &fight_view::reset_face1, girl);
}

void fight_view::reset_face1(int girl) {
    girls[girl].state = State::Ready;
}

void fight_view::ideleffect1(int girl) {
    IdleExpressionCycle& idle = *girls[girl].idle;
    // The beat is much shorter than the 9 seconds of an idle run, so the calls in between end
    // here, before a gesture is taken from the cycle.
    if (idle.isBusy()) return;
    queueRun(*girls[girl].figure, usualIdleRun(idle.takeGesture()));
    idle.markBusy(kIdleRunTime);
}

/// One of the girls throws a pillow back. It never scores and is never in the way of a throw.
void fight_view::createpilow() {
    Sprite* const thrown = add<Sprite>(2, "Pilow_Fight_Pillow2.png", randomOf(kPlaces).face()).get();
    thrown->setScale(0);
    // It reaches the centre in the first tenth of a second, goes on growing and spinning until
    // 0.5, then drops out of the frame and removes itself at 1.5 seconds, long before the next one
    // comes at 5.
    thrown->run(sequence(together(scaleTo(0.5f, 1), moveTo(0.1f, kFrameCentre), rotateBy(0.5f, 360)),
                         moveTo(1, {512, -2000}), call([thrown] { thrown->removeFromParent(); })));
    // Timed to the pillow's arrival at the centre.
    after(0.1f, &fight_view::particle_charater);
}

void fight_view::particle_genarate1(int girl) {
    burstFeathers(kPlaces[girl].face());
}

void fight_view::particle_charater() {
    burstFeathers(kFrameCentre);
}

void fight_view::burstFeathers(Vec2 point) {
    addBurst(5, "cover_play_feathers.plist", point);
    play(kSparkle);
}

void fight_view::appration_sound() {
    praiseSometimes(kPraise, 5);
}

}  // namespace lullamoor
