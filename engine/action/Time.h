#pragma once

namespace engine {

/// The game advances in steps of this length whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

/// Durations such as 0.1 have no exact binary form; times this close count as the same.
inline constexpr double kTimeSlack = 1e-4;

constexpr bool hasReached(double time, double moment) {
    return time >= moment - kTimeSlack;
}

}  // namespace engine
