/*
 * Runs a side-scrolling race steered by a dragged joystick ball. Pulling it right starts the
 * pedalling: at first the rider glides to the middle of the frame, and afterwards moveBg moves her
 * each step while the track layer shifts the other way to keep her there. From StartTouch on, the
 * opponent advances by a step callback of her own. The rider passing the finish or the opponent's
 * bar filling up leads to finish, which stops the ride and returns to the level map five seconds
 * later.
 */
#include "Classes/play/Phase4_Cycle_Race.h"

namespace lullamoor {
namespace {

struct Cloud {
    const char* picture;
    Vec2 position, drift;
};

constexpr Cloud kClouds[]{{"Phase4_Cloud_1.png", {173, 698}, {-2000, 0}},
                          {"Phase4_Cloud_2.png", {513, 745}, {-2000, 0}},
                          {"Phase4_Cloud_3.png", {226, 741}, {2000, 0}},
                          {"Phase4_Cloud_4.png", {869, 656}, {2000, 0}}};

constexpr CycleProgress::Setup kPlayerBar{
    "cycle_1_Progress_Back.png", "cycle_1_Progress.png", {424, 719}, {84, 725}, 16384};
constexpr CycleProgress::Setup kOpponentBar{
    "cycle_2_Progress_Back.png", "cycle_2_Progress.png", {424, 675}, {84, 679}, 16184};

constexpr Vec2 kBallHome{907, 152};

constexpr float kStartX = 67;
constexpr float kLowerLane = 200;
constexpr float kUpperLane = 292;
constexpr float kOpponentLane = 400;

// In units a step.
constexpr float kFullSpeed = 8;
constexpr float kMudSpeed = 4;
constexpr float kPickUp = 2;
// Lies between mud speed and full speed, so the opponent gains on a rider in the mud and falls
// behind one on dry road.
constexpr float kOpponentSpeed = 6;

constexpr float kOpponentHomePercent = 99;
constexpr float kIdleLookInterval = 2;
constexpr float kLeadLookInterval = 5;

constexpr Clip kWinLines[]{{"great you won the race .mp3", 2.5f},
                           {"congratulations you won .mp3", 3.18f},
                           {"great you won .mp3", 2.37f}};
constexpr Clip kLossLines[]{
    {"sorry .mp3", 2.53f}, {"better luck next time .mp3", 2.03f}, {"aw no .mp3", 1.51f}};

// Allows 29 units above and below kBallHome and a little less to the sides. Touches outside are
// ignored, and the ball stays where it last was.
bool isWithinBallsReach(Vec2 point) {
    return point.x > 880 && point.x < 932 && point.y >= 123 && point.y <= 181;
}

}  // namespace

Phase4_Cycle_Race::Phase4_Cycle_Race() : RaceFrame("LM_Cycle Race"), rideSpeed(kFullSpeed) {
    run(sequence(delay(1), say({"it's racing time.mp3", 1.93f})));
    addSky();
    trackLayer = add<CycleTrack>(2);
    playerBar = add<CycleProgress>(100, which_char, kPlayerBar);
    opponentBar = add<CycleProgress>(100, opponentNumber, kOpponentBar);
    raceCountdown(20);
    after(kStartTime, &Phase4_Cycle_Race::StartTouch);
    addJoystick();
    addRiders();
    every(kIdleLookInterval, &Phase4_Cycle_Race::cycleAnimation);
    every(kIdleLookInterval, &Phase4_Cycle_Race::cycleAnimation2);
    every(10, &Phase4_Cycle_Race::appreciation);
}

void Phase4_Cycle_Race::addSky() {
    add<Sprite>(1, "Phase4_Sky.png", Vec2{512, 628});
    for (const auto& [picture, position, drift] : kClouds) {
        const auto cloud = add<Sprite>(1, picture, position);
        cloud->setScale(0.5f);
        cloud->run(sequence(moveBy(static_cast<float>(50 + randomBelow(11)), drift), moveTo(0, drift)));
    }
    add<ParticleEmitter>(10, "cover_feathers.plist", kFrameCentre);
}

void Phase4_Cycle_Race::addJoystick() {
    const auto joystickBase = add<Sprite>(10, "Phase4_joystick.png", Vec2{905, 148});
    joystickBase->setScale(2);
    joystickBall = add<Sprite>(11, "Phase4_joystick-ball.png", kBallHome);
    joystickBall->setScale(2);
}

void Phase4_Cycle_Race::addRiders() {
    const float neckHeight = which_char == 1 ? 85 : 80;
    playerBody = trackLayer->add<CycleRider>(
        6, which_char,
        CycleRider::Setup{
            .position = {kStartX, kLowerLane}, .scale = 1, .headZ = 6, .neckHeight = neckHeight});
    playerBody->dust->stop();
    // As a child of the rider it changes lanes with her, and moveBg looks for mud around it.
    hitMarker = playerBody->add<Sprite>(6, "dummy copy.png", Vec2{89, 42});
    hitMarker->setVisible(false);

    opponentBody = trackLayer->add<CycleRider>(
        5, opponentNumber,
        CycleRider::Setup{.position = {kStartX, kOpponentLane}, .scale = 0.8f, .headZ = 5, .neckHeight = 80});
}

// The opponent sets off the moment touches are accepted, whether or not the child is pedalling
// yet.
void Phase4_Cycle_Race::StartTouch() {
    opponentBody->pedal();
    everyStep(&Phase4_Cycle_Race::moveOtherCycle);
    setTouchEnabled(true);
}

void Phase4_Cycle_Race::appreciation() {
    // Draws 0 and 1 give the first line, 2 and 3 the second, and 4 stays silent so that the
    // prompts don't come every time.
    const int drawn = randomBelow(5);
    if (drawn < 4) audio().playEffect(drawn < 2 ? "be quick .mp3" : "hurry up time is running.mp3");
}

// The joystick

void Phase4_Cycle_Race::touchesBegan(const Touches& touches) {
    if (joystickBall->boundingBox().contains(touchPoint(touches))) ballIsHeld = true;
}

void Phase4_Cycle_Race::touchesMoved(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    if (!ballIsHeld || !isWithinBallsReach(point)) return;

    joystickBall->setPosition(point);
    // The isPedalling test matters because a second start would loop another sound and overwrite
    // the id needed to stop the first.
    if (point.x > kBallHome.x && !isPedalling) startPedalling();
    // Only the side of home counts, not the distance. A touch at (920, 170) starts her pedalling
    // in the upper lane, and one exactly level with home leaves the lane alone.
    if (point.y != kBallHome.y) playerBody->setY(point.y > kBallHome.y ? kUpperLane : kLowerLane);
    if (point.x < kBallHome.x) stopPedalling();
}

void Phase4_Cycle_Race::touchesEnded(const Touches& touches) {
    if (ballIsHeld) {
        // Has to be asked before letGo, which clears isPedalling. The first delays let the player
        // look ahead two seconds before the opponent does.
        if (isPedalling) {
            schedule({.interval = kIdleLookInterval, .firstDelay = 4}, &Phase4_Cycle_Race::cycleAnimation2);
            schedule({.interval = kIdleLookInterval, .firstDelay = 2}, &Phase4_Cycle_Race::cycleAnimation);
        }
        letGo();
    }
    logTouchPoint(touchPoint(touches));
}

void Phase4_Cycle_Race::startPedalling() {
    isPedalling = true;
    cycleSoundId = audio().loopEffect("cycle sound.mp3");
    playerBody->dust->restart();
    playerBody->pedal();
    // The road scrolls only once she has reached the middle of the frame, so until then a pull
    // starts or continues the glide.
    if (!hasStarted) return startGlide();
    stopIdleLooks();
    everyStep(&Phase4_Cycle_Race::moveBg);
}

// Also reached when she is not pedalling, from each move left of home and from letGo, so whatever
// is added here must bear repeated calls.
void Phase4_Cycle_Race::stopPedalling() {
    isPedalling = false;
    audio().stopEffect(cycleSoundId);
    playerBody->rest();
    cancel(&Phase4_Cycle_Race::moveBg);
}

void Phase4_Cycle_Race::letGo() {
    ballIsHeld = false;
    joystickBall->setPosition(kBallHome);
    playerBody->dust->stop();
    stopGlide();
    stopPedalling();
}

// The ride

void Phase4_Cycle_Race::startGlide() {
    // Moves add up: a second glide on top of the first would carry her out of the frame.
    if (isScheduled(&Phase4_Cycle_Race::startMoveBg)) return;

    const float x = playerBody->position().x;
    // Less time is given the nearer she already is. With the centre at x 512, a start from 67
    // takes 2 * 512 / 445, about 2.3 seconds, and a glide resumed from 290 takes 2 * 289 / 445,
    // about 1.3.
    const float seconds = 2 * (kFrameCentre.x - (x - kStartX)) / (kFrameCentre.x - kStartX);
    logDebug("X====%f", seconds);
    playerBody->run(moveBy(seconds, {kFrameCentre.x - x, 0}));
    playerBar->glide(seconds);
    after(seconds, &Phase4_Cycle_Race::startMoveBg);
}

void Phase4_Cycle_Race::stopGlide() {
    playerBody->stopAllActions();
    playerBar->stopGliding();
    // Without this, a ride interrupted halfway would still count as having reached the middle.
    cancel(&Phase4_Cycle_Race::startMoveBg);
}

void Phase4_Cycle_Race::startMoveBg() {
    hasStarted = true;
    everyStep(&Phase4_Cycle_Race::moveBg);
}

void Phase4_Cycle_Race::moveBg() {
    // Speed comes back in steps of 2, so after mud it goes 4, 6, 8. While she is still in the mud,
    // the test below puts it back to 4 each step.
    if (rideSpeed < kFullSpeed) rideSpeed += kPickUp;
    // The marker's position is relative to the rider, and toParent turns it into the track's
    // coordinates, in which the mud is looked up.
    const Vec2 marker = playerBody->toParent().apply(hitMarker->position());
    if (trackLayer->hasMudIn({marker.x - 36, marker.y - 50, 50, 50})) rideSpeed = kMudSpeed;

    playerBar->advance(rideSpeed);
    playerBody->setX(playerBody->position().x + rideSpeed);
    FolloLayer();
    if (trackLayer->isPastFinish(playerBody->position())) win();
    checkLead();
}

void Phase4_Cycle_Race::FolloLayer() {
    // Shifts the layer by as much as she is past the centre. At 100 units beyond it the layer
    // stands at -100, and she still appears in the middle.
    trackLayer->setX(kFrameCentre.x - playerBody->position().x);
}

void Phase4_Cycle_Race::moveOtherCycle() {
    // The opponent's arrival is read from her bar, while the player's is read from the track, so a
    // change of course length has to reach both.
    if (opponentBar->percentage() >= kOpponentHomePercent) return finish(Result::Lost);
    opponentBody->setX(opponentBody->position().x + kOpponentSpeed);
    opponentBar->advance(kOpponentSpeed);
}

// Their faces

void Phase4_Cycle_Race::stopIdleLooks() {
    cancel(&Phase4_Cycle_Race::cycleAnimation);
    cancel(&Phase4_Cycle_Race::cycleAnimation2);
}

void Phase4_Cycle_Race::checkLead() {
    // Both riders are children of trackLayer, so their x positions compare directly. On a tie the
    // current expressions carry on.
    const float lead = playerBody->position().x - opponentBody->position().x;
    if (lead == 0) return;
    const auto playerLeads = &Phase4_Cycle_Race::MOveAnimation1;
    const auto opponentLeads = &Phase4_Cycle_Race::MOveAnimation2;
    // Only one of the two may stay scheduled, or the faces would contradict each other.
    cancel(lead > 0 ? opponentLeads : playerLeads);
    every(kLeadLookInterval, lead > 0 ? playerLeads : opponentLeads);
}

void Phase4_Cycle_Race::MOveAnimation1() {
    logDebug("Kesto1");
    playerBody->lookHappy();
    opponentBody->lookSad();
}

void Phase4_Cycle_Race::MOveAnimation2() {
    opponentBody->lookHappy();
    playerBody->lookSad();
}

// The end

void Phase4_Cycle_Race::win() {
    audio().playEffect("cheer sound.mp3");
    celebrate(kCelebrationZ);
    finish(Result::Won);
}

void Phase4_Cycle_Race::finish(Result result) {
    const bool won = result == Result::Won;
    // Tells backKeyPressed that leaving during the final five seconds must still apply the
    // progression, which otherwise waits for compliteView.
    isFinished = true;
    setTouchEnabled(false);
    settingPanel->SettingPenalHide();

    run(sequence(delay(1), say(randomOf(won ? kWinLines : kLossLines))));
    stopIdleLooks();
    playerBody->keepLooking(won ? "Happy_Win" : "Sad_Loos");
    const auto label = raceResultLabel(result);
    label->setScale(0);
    label->run(scaleTo(0.5f, 1));

    // Touches are off by now, so the release is done here. It also cancels moveBg, which would
    // otherwise report the win again on the next step.
    letGo();
    opponentBody->rest();
    cancel(&Phase4_Cycle_Race::moveOtherCycle);
    cancel(&Phase4_Cycle_Race::appreciation);
    after(5, &Phase4_Cycle_Race::compliteView);
}

void Phase4_Cycle_Race::compliteView() {
    progressionRule();
    returnToLevelMap();
}

void Phase4_Cycle_Race::backKeyPressed() {
    if (isFinished) progressionRule();
    RaceFrame::backKeyPressed();
}

}  // namespace lullamoor
