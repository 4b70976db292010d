#pragma once

#include "Classes/kit/LevelFrame.h"
#include "engine/text/Label.h"

namespace lullamoor {

/// What the two races share: a girl to race against, the countdown and the result. Touch starts switched off.
class RaceFrame : public LevelFrame {
protected:
    enum class Result { Won, Lost };

    /// The countdown is over and the child may play.
    static constexpr float kStartTime = 6;
    static constexpr int kCelebrationZ = 9990;

    explicit RaceFrame(const char* screenName);

    /// Three, two, one, go: in pictures at `z`, and spoken.
    void raceCountdown(int z);

    /// Adds the result at full size; how it comes in is up to the race.
    Ptr<Label> raceResultLabel(Result result);

    /// Any girl but the child's.
    const int opponentNumber;
};

}  // namespace lullamoor
