/*
 * Runs a popping game on two timers and the touch handler. One timer keeps sending randomly chosen
 * balloons upward and recycles those that have left the top, while the other unlocks praise after
 * five seconds. A tap leads from touchesBegan to pop, which locks touch for half a second, counts,
 * and either bursts the balloon or, at the tenth, hands over to complete.
 */
#include "Classes/play/lm_balloonview.h"

namespace lullamoor {
namespace {

constexpr int kGoal = 10;
constexpr int kFirstSmallBalloon = 11;
constexpr float kWaitingY = -200;
constexpr float kOutOfSightY = 800;
constexpr Vec2 kDartRest{1100, -10};
constexpr int kBurstZ = 1783793664;

constexpr const char* kGreen = "green.plist";
constexpr const char* kPurple = "Purple_Baloon_Blast.plist";
constexpr const char* kRed = "Baloon_Blast.plist";
constexpr const char* kBlue = "Blue_Baloon_Blast.plist";
constexpr const char* kPink = "Pink_Baloon_Blast.plist";
constexpr const char* kYellow = "Yellow_balloon.plist";

/// Of balloons 1 to 15.
constexpr std::array kBursts{kGreen,  kPurple, kRed,    kBlue,   kBlue, kPink, kPurple, kRed,
                             kPurple, kYellow, kPurple, kYellow, kBlue, kPink, kRed};

constexpr Vec2 kLaunchPoints[]{{100, 1200}, {450, 1200}, {300, 1200}, {500, 1200}, {700, 1200}, {900, 1200}};

constexpr std::array kPraise{"wow .mp3", "you did it .mp3", "you did a great job .mp3", "fantastic .mp3",
                             "good job .mp3"};

Vec2 anywhereBelowTheFrame() {
    return {randomBelow(1015) + 10, kWaitingY};
}

}  // namespace

lm_balloonview::lm_balloonview()
    : LevelFrame(
          {.screenName = "lm_balloon view", .hidesHomeScreenPopup = false, .followsViewScale = false}) {
    addBackground("ballon_background_Ipad.png");
    run(sequence(say({"hey let's burst the balloons.mp3", 2.63f}), delay(0.2f),
                 say({"tap on he balloon .mp3", 1.72f})));
    dart = add<Sprite>(2, "balloon_Arrow_small.png", kDartRest);
    add<ParticleEmitter>(1, "cover_feathers.plist", kFrameCentre);
    addCounter();
    every(5, &lm_balloonview::start_other_sound);
    every(0.3f, &lm_balloonview::balloon_action);
    addBalloons();
}

void lm_balloonview::addCounter() {
    // A button that does nothing, so that a tap on the counter pops no balloon behind it.
    add<Menu>(4, Menu::Buttons{std::make_shared<Button>("Count_Box.png")})->setPosition({820, 687});
    add<Sprite>(5, "c_1.png", Vec2{842, 687});
    add<Sprite>(5, "c_0.png", Vec2{865, 687});
    countDigit = add<Sprite>(5, "c_0.png", Vec2{780, 687});
    countZero = add<Sprite>(5, "c_0.png", Vec2{800, 687});
    countZero->setVisible(false);
}

void lm_balloonview::addBalloons() {
    // Picture numbers start at 1 while kBursts starts at index 0, so Balloon1.png gets the first
    // entry. Numbers 11 to 15 are shown at 0.6 of their size.
    int number = 0;
    for (const char* burst : kBursts) {
        const auto picture = add<Sprite>(2, formatted("Balloon%d.png", ++number), anywhereBelowTheFrame());
        if (number >= kFirstSmallBalloon) picture->setScale(0.6f);
        balloons.push_back({picture, burst});
    }
}

// The balloon drawn may be waiting, flying or past the top. One above y 800 drops the move it was
// just given and jumps back below the frame, so it has to be drawn again before it rises.
void lm_balloonview::balloon_action() {
    Sprite& balloon = *randomOf(balloons).picture;
    balloon.run(moveTo(3, randomOf(kLaunchPoints)));
    if (balloon.position().y > kOutOfSightY) {
        balloon.stopAllActions();
        balloon.run(moveTo(0, anywhereBelowTheFrame()));
    }
}

void lm_balloonview::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    for (const Balloon& balloon : balloons) {
        if (balloon.picture->isVisible() && balloon.picture->boundingBox().contains(point))
            pop(balloon, point);
    }
}

void lm_balloonview::pop(const Balloon& balloon, Vec2 point) {
    setTouchEnabled(false);
    // starttouch switches touch back on only while the count is below ten, so it stays off during
    // the celebration.
    after(0.5f, &lm_balloonview::starttouch);
    dart->stopAllActions();
    dart->run(sequence(moveTo(0.1f, point), moveTo(0, kDartRest)));
    audio().playEffect("balloon pop.mp3");
    // The voice is blocked for about 0.7 seconds, 0.1 until random_sound plays and 0.6 more until
    // set_vocal_action, so quick pops do not pile up praise.
    if (praiseAllowed && voiceFree) {
        voiceFree = false;
        after(0.1f, &lm_balloonview::random_sound);
    }
    balloon.picture->stopAllActions();
    // The wait of 0.1 seconds matches the dart's flight. The balloon is hidden while it travels
    // back below the frame, and touchesBegan skips hidden ones.
    balloon.picture->run(sequence(delay(0.1f), hide(), moveTo(0.1f, {200, kWaitingY}), show()));

    // The search in touchesBegan goes on after a hit, so one tap can pop overlapping balloons.
    // From 9, two under the finger give 10, which completes the level, and 11, which fails both
    // tests, so complete runs once.
    if (++popped < kGoal) {
        balloon_particle_action(balloon, point);
        countDigit->setPicture(formatted("c_%d.png", popped));
    } else if (popped == kGoal) {
        complete(balloon);
    }
}

void lm_balloonview::balloon_particle_action(const Balloon& balloon, Vec2 point) {
    addBurst(kBurstZ, balloon.burst, point);
}

void lm_balloonview::complete(const Balloon& last) {
    // The digit becomes the 1 and the zero beside it appears, which reads 10. A different kGoal
    // would need other pictures here.
    countDigit->setPicture("c_1.png");
    countZero->setVisible(true);
    balloon_particle_action(last, last.picture->position());
    last.picture->setVisible(false);
    cancel(&lm_balloonview::balloon_action);

    celebrate(10);
    audio().playEffect("particle.mp3");
    progressionRule();
    settingPanel->SettingPenalHide();
    after(6, &lm_balloonview::next_action);
}

void lm_balloonview::starttouch() {
    setTouchEnabled(popped < kGoal);
}

void lm_balloonview::random_sound() {
    const int drawn = randomBelow(kPraise.size());
    logDebug("%d", drawn + 1);
    after(0.6f, &lm_balloonview::set_vocal_action);
    audio().playEffect(kPraise[drawn]);
}

}  // namespace lullamoor
