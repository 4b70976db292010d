/*
 * Takes the batter from the blender to the pan in a fixed chain of steps. Picking up the small
 * grinder swaps it for the big blender; once that is placed, its switch has to be tapped on and,
 * after the mixing time, off. Then the pan comes in and the bowl can be carried over and poured.
 * Progress is kept in two ready flags and in the opacities of the sprites, which touch() compares
 * with the value each step expects, and timers open the steps that have to wait.
 */
#include "Classes/home/BatterSteps.h"

namespace lullamoor {
namespace {

using namespace stepOpacity;

/// The steps of the blender's switch, as opacities of its tap area.
enum Switch { kOutOfUse = 0, kWaitsForOn = 255, kRunning = 254, kWaitsForOff = 250 };

constexpr Vec2 kBlenderHome{935, 504};
constexpr Vec2 kSwitchRing{593, 516};
constexpr Vec2 kBowlBack{109, 215};
constexpr float kMixingTime = 2.5f;

constexpr Worktop::Route kBlenderRoute{.grip{0, -150}, .ring{590, 205}, .target{594, 507}};
constexpr Worktop::Route kBowlRoute{.grip{0, 50}, .ring{231, 248}, .target{228, 270}};

constexpr const char* kSwitchOff = "PANCAKE_Grander_Big_off.png";
constexpr const char* kTiltedFront = "PANCAKE_Bowl2_Anim_frist-part.png";
constexpr const char* kTiltedBack = "PANCAKE_Bowl2_Anim_back-part.png";
constexpr const char* kTiltedBatter = "PANCAKE_Bowl2_Anim_midal-part.png";

}  // namespace

// Members are initialised in header order: the worktop comes before the sprites placed on it, and
// the blender and the pouring bowl before the parts added to them.
BatterSteps::BatterSteps(Worktop& sharedWorktop, MixingBowl& mixingBowl, PanSteps& panSteps)
    : worktop(sharedWorktop),
      bowl(mixingBowl),
      pan(panSteps),
      smallGrinder(worktop.place(30, "PANCAKE_Grander_Small_grinder.png", kBlenderHome)),
      blender(worktop.placeHidden(30, "PANCAKE_Grander_Big_machine.png", kBlenderHome)),
      switchFace(blender->add<Sprite>(0, kSwitchOff, Vec2{45, 302})),
      blades(blender->add<Sprite>(0, "PANCAKE_Grander_Big_Anim_1.png", Vec2{45, -5})),
      switchArea(worktop.placeHidden(-100, kSwitchOff, {593, 513})),
      pouringBowl(worktop.placeHidden(110, kTiltedFront, {361, 292})),
      batterLeft(pouringBowl->add<Sprite>(-1, kTiltedBatter, Vec2{2, 96})),
      batterStream(pouringBowl->add<Sprite>(0, "PANCAKE_Bowl2_Anim_ani.png", Vec2{14, 108})),
      batterBowl(worktop.placeHidden(200, kTiltedFront, {580, 171})) {
    switchArea->setOpacity(kOutOfUse);

    pouringBowl->add<Sprite>(-5, kTiltedBack, kBowlBack);
    // The anchors decide how the pour looks: the batter left in the bowl shrinks towards its lower
    // left corner, and the stream grows out of its upper right one.
    batterLeft->setAnchor({0, 0});
    batterStream->setAnchor({1, 1});
    batterStream->setScale(0);

    // The pictures show the bowl pouring; turned back, it is carried level.
    batterBowl->setRotation(45);
    batterBowl->add<Sprite>(-4, kTiltedBack, kBowlBack);
    batterBowl->add<Sprite>(-1, kTiltedBatter, Vec2{125, 197})->setRotation(-5);
}

void BatterSteps::touch(Vec2 point) {
    if (smallGrinderReady && isTouchedAt(kFresh, *smallGrinder, point)) pickBlender(point);
    // One touch cannot switch on and off again: switchOn() leaves the area at kRunning, which
    // neither test accepts until GranderFinished() changes it.
    if (isTouchedAt(kWaitsForOn, *switchArea, point)) switchOn();
    if (isTouchedAt(kWaitsForOff, *switchArea, point)) switchOff();
    if (batterBowlReady && isTouchedAt(kFresh, *batterBowl, point)) pickBowl();
}

// The blender.

void BatterSteps::ThreeToolCmpt() {
    HintAnimation::setScalingEffect(*smallGrinder);
    smallGrinderReady = true;
}

// The big picture has to be showing before the drag starts. If the blender is not placed, the last
// callback brings the small one back.
void BatterSteps::pickBlender(Vec2 point) {
    showBlenderAtWork(true);
    blender->setPosition(point - Vec2{0, 100});
    worktop.pick(
        {blender.get(), kBlenderRoute, [this] { placeBlender(); }, [this] { showBlenderAtWork(false); }});
}

void BatterSteps::showBlenderAtWork(bool atWork) {
    blender->setVisible(atWork);
    smallGrinder->setVisible(!atWork);
}

void BatterSteps::placeBlender() {
    blender->setZ(3);
    blender->setOpacity(kDone);
    blender->setPosition({594, 410});
    // smallGrinderReady stays true, so it is this opacity that keeps the grinder from being picked
    // up again.
    smallGrinder->setOpacity(kPlaced);
    switchArea->setOpacity(kWaitsForOn);
    worktop.ringAt(kSwitchRing);
    worktop.sparkleAt({595, 181});
    worktop.play({"on the blender .mp3", 1.22f}, 0.3f);
}

void BatterSteps::switchOn() {
    audio().playEffect("mixer on off.mp3");
    worktop.startLoop("MIXER SOUND.mp3");
    switchFace->setPicture("PANCAKE_Grander_Big_on.png");
    switchArea->setOpacity(kRunning);
    const Action turn = animate({"PANCAKE_Grander_Big_Anim_1.png", "PANCAKE_Grander_Big_Anim_2.png"}, 0.3f);
    // The count merely has to outlast the mixing; switchOff() ends the turning.
    blades->run(sequence(delay(0.2f), repeat(100000, turn)));
    bowl.mix(0.4f);

    worktop.sparkleAt({597, 179}, 2);
    worktop.play({"off the blender .mp3", 1.12f}, 2);
    // The ring appears after 2.5 seconds, just as the switch starts to accept the tap that turns
    // it off.
    worktop.ringAt(kSwitchRing, kMixingTime);
    after(kMixingTime, &BatterSteps::GranderFinished);
}

void BatterSteps::GranderFinished() {
    switchArea->setOpacity(kWaitsForOff);
}

void BatterSteps::switchOff() {
    audio().playEffect("mixer on off.mp3");
    worktop.stopLoop();
    worktop.hideRing();
    switchFace->setPicture(kSwitchOff);
    switchArea->setOpacity(kOutOfUse);
    blades->stopAllActions();
    bowl.stopMixing();
    // The blender is gone after 0.5 + 0.5 = 1 second, the moment at which the small grinder shows
    // again and FourToolCmpt() brings in the pan.
    blender->run(sequence(delay(0.5f), moveTo(0.5f, {926, 565}), hide()));
    HintAnimation::StopScalingEffect(*smallGrinder);
    smallGrinder->run(sequence(delay(1), show()));

    worktop.play({"mixture is ready .mp3", 1.36f});
    worktop.sparkleAt({933, 567}, 1);
    worktop.play({"shifting in the pan .mp3", 1.62f}, 1.4f);
    after(1, &BatterSteps::FourToolCmpt);
    after(1.5f, &BatterSteps::FirstBowlScalling_Effect);
}

// The pour.

void BatterSteps::FourToolCmpt() {
    pan.bringIn();
    batterBowlReady = true;
    // Touch rests until 2 seconds after the switch-off, so the bowl's pulse, due at 1.5, has begun
    // before the bowl can be taken.
    worktop.pauseTouch(1);
}

// Until now batterBowl has been a hidden touch area. Here it takes the place of the mixing bowl,
// and on a later try its own pulse has to be stopped first.
void BatterSteps::pickBowl() {
    HintAnimation::StopScalingEffect(*batterBowl);
    batterBowl->setVisible(true);
    bowl.hide();
    worktop.pick({batterBowl.get(), kBowlRoute, [this] { pourBatter(); }, [this] { returnBowl(); }});
}

// The mixing bowl stays hidden from here on, so the hint now goes to batterBowl, and waits until
// that is back in place.
void BatterSteps::returnBowl() {
    worktop.sendBack(*batterBowl, {580, 111});
    after(Worktop::kReturnTime, &BatterSteps::SecondBowlScalling_Effect);
}

void BatterSteps::pourBatter() {
    // Takes the bowl out of play, as touch() accepts it at kFresh alone. The tilted pouringBowl
    // goes on in its stead.
    batterBowl->setOpacity(kPlaced);
    batterBowl->setVisible(false);
    pouringBowl->setVisible(true);

    // The bowl stops over each pancake in turn.
    pouringBowl->run(sequence(delay(1.5f), moveTo(0.3f, {307, 302}), delay(0.5f), moveTo(0.3f, {306, 278}),
                              delay(0.5f), moveTo(0.3f, {250, 291}), delay(1.3f), scaleTo(0.5f, 0)));
    // The stream ends at 1 + 3.2 = 4.2 seconds and the batter in the bowl at 1 + 3.3 = 4.3, when
    // the sparkle and the next line come. The bowl itself starts to shrink at 4.7.
    batterStream->run(sequence(scaleTo(1, 1), delay(3.2f), hide()));
    batterLeft->run(sequence(delay(1), scaleTo(3.3f, 0)));
    pan.catchBatter();

    run(sequence(delay(1), repeat(4, sequence(say({"mixture pour in pan.mp3", 0.5f}), delay(0.3f)))));
    worktop.sparkleAt({138, 140}, 4.3f);
    worktop.play({"heat it for a while .mp3", 1.54f}, 4.3f);
}

}  // namespace lullamoor
