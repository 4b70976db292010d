#pragma once

#include <vector>

#include "Classes/kit/Engine.h"
#include "engine/skeleton/Skeleton.h"

namespace lullamoor {

/// Animations to be played once each, one after another.
using AnimationRun = std::vector<const char*>;

void queueRun(Skeleton& character, const AnimationRun& run);

/// Clears the track first.
void playRun(Skeleton& character, const AnimationRun& run);

enum class Gesture { LookRight, Happy, LookLeft };

/// Nine seconds of standing about, with the gesture in the middle.
AnimationRun usualIdleRun(Gesture gesture);

/// Remembers whether a character is still busy with her last idle run, and which gesture is next.
/// The scene asks it at an interval of its own.
class IdleExpressionCycle : public Node {
public:
    bool isBusy() const { return busy_; }

    /// A busy time that is still running keeps its end.
    void markBusy(float seconds);
    void clearBusy() { busy_ = false; }

    /// Looks right, is happy and looks left in turn.
    Gesture takeGesture();
    void rewind() { next_ = Gesture::LookRight; }

private:
    bool busy_ = false;
    Gesture next_ = Gesture::LookRight;
};

}  // namespace lullamoor
