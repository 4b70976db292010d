#pragma once

#include "tests/support/play/Player.h"

// Each plays a level by touches alone, from whatever state it finds the level in, until the level map is
// back.

namespace lullamoor {

void playBalloons(Player& player);
void playBedBouncing(Player& player);
void playCandyHunt(Player& player);
void playCycleRace(Player& player);
void playDreamMatching(Player& player);
void playDressUp(Player& player);
void playCleanUpAndFacePainting(Player& player);
void playInvitationCard(Player& player);
void playJumpingRace(Player& player);
void playManicure(Player& player);
void playKitchenAndEating(Player& player);
void playPillowMakingAndFight(Player& player);

/// The one of those for the level, 1..12.
void finishLevel(Player& player, int level);

/// Opens the level and finishes it.
void playLevel(Player& player, int level);

}  // namespace lullamoor
