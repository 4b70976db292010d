#pragma once

#include <vector>

#include "Classes/play/DreamObjects.h"
#include "tests/support/play/Player.h"

namespace lullamoor {

/// The number of the object in the dream bubble, or 0 while no bubble is waiting for a tap.
int dreamtObject(Player& player);

bool seesDreamBoard(Player& player);

/// Waits for the next dream, taps it and returns its object.
int openDream(Player& player);

/// The parts of the object that lie in the tray.
std::vector<DreamPart> partsInTray(Player& player, int object);

Vec2 trayPoint(const DreamPart& part);

/// Where the finger is when the part hovers right over its place.
Vec2 fingerUnder(const DreamPart& part);

/// Drags every part that is left to its place.
void solveDream(Player& player, int object);

}  // namespace lullamoor
