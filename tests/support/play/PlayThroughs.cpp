/*
 * Turns a level number into a call of the function that plays that level, and plays nothing when
 * the map is already showing.
 */
#include "tests/support/play/PlayThroughs.h"

#include <array>

namespace lullamoor {

void finishLevel(Player& player, int level) {
    constexpr std::array kPlayThroughs{
        playBalloons,
        playBedBouncing,
        playCandyHunt,
        playCycleRace,
        playDreamMatching,
        playDressUp,
        playCleanUpAndFacePainting,
        playInvitationCard,
        playJumpingRace,
        playManicure,
        playKitchenAndEating,
        playPillowMakingAndFight,
    };
    // Level 1 sits at index 0, and `at` throws for a number outside 1..12.
    if (player.screen() != Player::kMap) kPlayThroughs.at(level - 1)(player);
}

void playLevel(Player& player, int level) {
    player.openLevel(level);
    finishLevel(player, level);
}

}  // namespace lullamoor
