/*
 * Builds the idle animation runs, queues them on a skeleton, and keeps the busy flag and the turn
 * of the gestures between runs.
 */
#include "Classes/kit/IdleExpressionCycle.h"

#include <array>
#include <utility>

namespace lullamoor {
namespace {

// The rows must stay in the order of the Gesture enumerators, whose values serve as the index.
constexpr std::array<std::array<const char*, 3>, 3> kGestures{{
    {"Look_Right", "Look_Right_Ideal_EB", "Look_Right_to_Normal"},
    {"Ideal_Happy", "Ideal_Happy_EB", "Ideal_Happy"},
    {"Look_Left", "Look_Left_Ideal_EB", "Look_Left_to_Normal"},
}};

}  // namespace

void queueRun(Skeleton& character, const AnimationRun& run) {
    for (const char* animation : run) character.queue(animation);
}

void playRun(Skeleton& character, const AnimationRun& run) {
    character.clearTrack();
    queueRun(character, run);
}

AnimationRun usualIdleRun(Gesture gesture) {
    const auto& [begin, hold, end] = kGestures[static_cast<std::size_t>(gesture)];
    return {"Ideal", "Ideal_EB", "Ideal", begin, hold, end, "Ideal", "Ideal_EB", "Ideal"};
}

void IdleExpressionCycle::markBusy(float seconds) {
    busy_ = true;
    after(seconds, &IdleExpressionCycle::clearBusy);
}

Gesture IdleExpressionCycle::takeGesture() {
    // Hands out the current gesture and stores its successor; after LookLeft, (2 + 1) % 3 leads
    // back to LookRight.
    return std::exchange(next_,
                         static_cast<Gesture>((static_cast<std::size_t>(next_) + 1) % kGestures.size()));
}

}  // namespace lullamoor
