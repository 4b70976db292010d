#pragma once

#include "tests/support/play/Player.h"

namespace lullamoor {

/// The picture of the thing that the girl is wishing for.
std::string wishedObject(Player& player);

/// Taps the lamp of the quarter that the point lies in.
void lightUp(Player& player, Vec2 point);

}  // namespace lullamoor
