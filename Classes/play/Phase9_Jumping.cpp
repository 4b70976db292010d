/*
 * Runs a race of taps against an opponent who hops on a timer. A tap plays the jump, pushes the
 * opponent back and advances the course, and the button's tag blocks further taps until that jump
 * is over. The opponent's distance is kept as a scale that shrinks with her hops and grows with
 * the child's jumps. Invisible helpers are tested against the finish line, the child's every step
 * and the opponent's at each hop, and either result goes through endRace.
 */
#include "Classes/play/Phase9_Jumping.h"

#include "Classes/kit/IdleExpressionCycle.h"
#include "Classes/kit/TagChange.h"

namespace lullamoor {
namespace {

enum ButtonTag { kResting = 0, kReady = 10 };

constexpr float kGirlScale = 0.35f;
constexpr float kOutOfReachScale = 0.14f;
constexpr Vec2 kOpponentHop{3, 10};
// One push undoes the height of six hops, while a jump's second leaves time for only three or
// four.
constexpr Vec2 kPushBack{-20, -60};
constexpr int kHopsPerShrink = 5;

constexpr const char* kJumpSound = "jump 2.mp3";
constexpr const char* kProxyPicture = "JUMPING_CloseSelected.png";

constexpr std::array kEncouragements{"enjoying .mp3", "it's fun .mp3", "do it fast .mp3", "be quick .mp3"};
constexpr int kCalmEncouragements = 2;
constexpr float kPromptInterval = 4;

Ptr<Skeleton> addGirl(Node& parent, int number, Vec2 position) {
    auto girl = parent.add<Skeleton>(156, formatted("Jumping_girl_%d.json", number),
                                     formatted("Jumping_girl_%d.atlas", number), position);
    girl->setScale(kGirlScale);
    girl->queue("Ideal", true);
    return girl;
}

}  // namespace

Phase9_Jumping::Phase9_Jumping() : RaceFrame("LM_Jumping_view"), opponentScale(kGirlScale) {
    run(sequence(delay(0.5f), say({"it's racing time .mp3", 1.75f})));
    course = add<JumpingCourse>(0);
    add<Sprite>(50, "phase9_Sun.png", Vec2{434, 713})
        ->run(forever(sequence(rotateTo(10, 20), rotateTo(10, -20))));
    raceCountdown(50);

    opponentLayer = add<Layer>(100);
    playerGirl = addGirl(*this, which_char, {792, 101});
    opponentGirl = addGirl(*opponentLayer, opponentNumber, {350, 103});
    jumpButton = add<Sprite>(10, "jump_Button.png", Vec2{953, 134});
    jumpButton->setTag(kReady);
    // Stands in for the opponent in the scene's own coordinates, because she lives inside a layer
    // that moves. Every hop and every push has to be applied to it as well.
    opponentProxy = add<Sprite>(-1100, kProxyPicture, Vec2{330, 60});
    playerProxy = add<Sprite>(-1100, kProxyPicture, Vec2{792, 50});

    every(5.7f, &Phase9_Jumping::StartingComputerChar);
    after(kStartTime, &Phase9_Jumping::TouchStart);
    everyStep(&Phase9_Jumping::WININGCHECK);
}

// The opponent

void Phase9_Jumping::StartingComputerChar() {
    every(0.3f, &Phase9_Jumping::jumpCharacter1);
    // This method repeats every 5.7 seconds, so the wider choice that encourage sets falls back to
    // the two calm lines each time.
    promptRange = kCalmEncouragements;
    every(kPromptInterval, &Phase9_Jumping::RandomeSoundJUMP);
}

void Phase9_Jumping::jumpCharacter1() {
    opponentGirl->queue("Jump");
    opponentGirl->run(moveBy(0.5f, kOpponentHop));
    opponentProxy->run(moveBy(0.5f, kOpponentHop));
    // Hops come every 0.3 seconds but the lock lasts 0.8, so only about every third one is heard.
    if (!jumpSoundLock) {
        jumpSoundLock = true;
        after(0.8f, &Phase9_Jumping::Jumpsnd);
        audio().playEffect(kJumpSound);
    }

    // Being too far ahead also loses. If the child never jumps and the line is not met sooner, the
    // 51st hop lowers the scale from 0.35 to 0.13 and the next hop ends the race.
    if (course->finishLineMeets(*opponentProxy) || opponentScale < kOutOfReachScale) lose();
    if (opponentJumps++ % kHopsPerShrink == 0) {
        opponentGirl->run(scaleTo(0.5f, opponentScale));
        opponentScale -= 0.02f;
    }
}

// The child

void Phase9_Jumping::touchesBegan(const Touches& touches) {
    if (jumpButton->tag() == kReady && jumpButton->boundingBox().contains(touchPoint(touches))) jump();
}

void Phase9_Jumping::touchesEnded(const Touches&) {
    every(1.1f, &Phase9_Jumping::IdelAnimation);
}

void Phase9_Jumping::jump() {
    cancel(&Phase9_Jumping::IdelAnimation);
    jumpButton->setTag(kResting);
    // The tag returns after one second, when the course has finished its approach, so jumps cannot
    // overlap.
    jumpButton->run(sequence(scaleTo(0.5f, 0.8f), scaleTo(0.5f, 1), TagChange(kReady)));
    encourage();

    playRun(*playerGirl, {"Jump"});
    catchUp();
    course->advance();
    audio().playEffect(kJumpSound);
}

void Phase9_Jumping::catchUp() {
    // Read before the course advances, so it refers to the jump now starting. Every third one
    // brings the opponent visibly closer.
    if (course->endsARound()) opponentScale += 0.05f;
    opponentLayer->run(moveBy(1, kPushBack));
    opponentProxy->run(moveBy(1, kPushBack));
    opponentGirl->run(scaleTo(0.5f, opponentScale));
    // Looks at the scale on show, not the target. The gain is added after the action above has
    // started, so it appears with a later one.
    if (opponentGirl->scale().x <= 0.36f && playerJumps % 2 == 0) opponentScale += 0.03f;
    ++playerJumps;
}

void Phase9_Jumping::encourage() {
    // Set ahead of the lock, so each jump widens the choice even when no prompt is due.
    promptRange = kEncouragements.size();
    if (promptLock) return;
    promptLock = true;
    // The repeating prompt gives way to a single immediate one. StartingComputerChar sets up the
    // repetition again.
    cancel(&Phase9_Jumping::RandomeSoundJUMP);
    after(0, &Phase9_Jumping::RandomeSoundJUMP);
    after(kPromptInterval, &Phase9_Jumping::StartApriciacan);
}

void Phase9_Jumping::RandomeSoundJUMP() {
    audio().playEffect(kEncouragements[randomBelow(promptRange)]);
}

// The end

void Phase9_Jumping::WININGCHECK() {
    // Waits for the button to be ready, so a win counts only once the jump has landed. endRace
    // leaves the tag resting, which keeps this check from succeeding twice.
    if (jumpButton->tag() != kReady || !course->finishLineMeets(*playerProxy)) return;
    course->halt();
    opponentLayer->stopAllActions();
    endRace("Jump_Stop");
    raceResultLabel(Result::Won);
    run(sequence(delay(0.5f), say({"congratulation you won the race .mp3", 2.79f})));
    after(1, &Phase9_Jumping::LevelComplete);
}

void Phase9_Jumping::lose() {
    opponentGirl->stopAllActions();
    if (opponentScale < 0.15f) opponentGirl->setY(opponentGirl->position().y - 5);
    endRace("Ideal");
    const auto label = raceResultLabel(Result::Lost);
    label->setScale(0);
    label->run(sequence(delay(1), scaleTo(0.5f, 1)));
    audio().playEffect("awww you lost.mp3");
    progressionRule();
    after(2, &Phase9_Jumping::navigation);
}

void Phase9_Jumping::endRace(const char* lastMove) {
    setTouchEnabled(false);
    jumpButton->setTag(kResting);
    // A jump under way would otherwise set the tag back to ready and reopen the win check.
    jumpButton->stopAllActions();
    // Left running, it would schedule the hops and prompts again.
    cancel(&Phase9_Jumping::StartingComputerChar);
    cancel(&Phase9_Jumping::jumpCharacter1);
    cancel(&Phase9_Jumping::RandomeSoundJUMP);

    playRun(*playerGirl, {lastMove});
    playRun(*opponentGirl, {lastMove});
    every(0.5f, &Phase9_Jumping::IdelAnimation);
    opponentGirl->queue("Ideal", true);
}

void Phase9_Jumping::LevelComplete() {
    settingPanel->SettingPenalHide();
    celebrate(kCelebrationZ);
    progressionRule();
    after(2.87f, &Phase9_Jumping::navigation);
}

}  // namespace lullamoor
