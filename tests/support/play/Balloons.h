#pragma once

#include "tests/support/play/Player.h"

namespace lullamoor {

/// Waits for a balloon low in the frame and taps it.
void popABalloon(Player& player);

}  // namespace lullamoor
