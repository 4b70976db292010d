/*
 * Holds the screen names of the two races and the points a finger needs to steer or jump.
 */
#pragma once

#include "tests/support/play/Player.h"

namespace lullamoor {

inline constexpr const char* kCycleRace = "LM_Cycle Race";
inline constexpr const char* kJumpingRace = "LM_Jumping_view";

inline constexpr Vec2 kJoystickBall{907, 152};
// Right of the ball by 18 and below it by 17, as y grows upwards.
inline constexpr Vec2 kPedalLowerLane{925, 135};
inline constexpr Vec2 kPedalUpperLane{925, 170};
inline constexpr Vec2 kJumpButton{953, 134};

}  // namespace lullamoor
