/*
 * Holds what the races share: a random opponent, the spoken countdown and the result label. The
 * opponent is drawn during construction, so derived constructors can already use her number.
 */
#include "Classes/play/RaceFrame.h"

#include <algorithm>

#include "Classes/kit/ImageChange.h"
#include "Classes/shell/Language.h"

namespace lullamoor {
namespace {

constexpr float kCountdownWait = 1.85f;
constexpr float kCountPause = 0.5f;

constexpr Language kSmallResultLanguages[]{Chinese, French, German, Russian, Japanese, Dutch};

int drawOpponent() {
    int girl = which_char;
    while (girl == which_char) girl = randomBelow(kGirlCount) + 1;
    return girl;
}

}  // namespace

RaceFrame::RaceFrame(const char* screenName)
    : LevelFrame({.screenName = screenName, .startsWithTouch = false}), opponentNumber(drawOpponent()) {}

void RaceFrame::raceCountdown(int z) {
    const Action pop = sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1));
    const auto next = [&](const char* picture) { return sequence(ImageChange(picture, kCountPause), pop); };

    const auto countdownSprite = add<Sprite>(z, "countToStart3.png", kFrameCentre);
    countdownSprite->setScale(0);
    countdownSprite->run(sequence(delay(kCountdownWait), pop, next("countToStart2.png"),
                                  next("countToStart1.png"), next("countToStart0.png"), delay(kCountPause),
                                  scaleTo(0, 0)));
    // Voice and pictures are separate sequences that share only the opening wait. Changing a pop
    // or a clip length shifts one against the other.
    run(sequence(delay(kCountdownWait), say({"3.mp3", 0.89f}), say({"2.mp3", 0.86f}), say({"1.mp3", 0.89f}),
                 say({"go.mp3", 0.89f})));
}

Ptr<Label> RaceFrame::raceResultLabel(Result result) {
    const float size = std::ranges::count(kSmallResultLanguages, LanguageID) > 0 ? 60 : 170;
    const char* text = result == Result::Won ? "YOU WIN" : "YOU LOST";
    auto label = add<Label>(500, text, "Calibri", size, Vec2{512, 500});
    label->setColor({255, 255, 0});

    // Yellow alone gets lost in a sunny park.
    const Vec2 shadowPoint = label->contentSize() / 2.f + Vec2{0.02f, -0.03f} * size;
    label->add<Sprite>(-1, label->texture(), shadowPoint)->setColor({59, 35, 82});
    return label;
}

}  // namespace lullamoor
