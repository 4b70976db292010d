/*
 * Plays the two races from whatever state they are in: the picker if it is up, the countdown if it
 * is still running, then the race itself. Both loops go on until the gear or the race is gone, and
 * both are capped, so a race that does not end is reported by the final wait for the map.
 */
#include "tests/support/play/Races.h"

#include <algorithm>

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

/// Watches the countdown, unless it is over.
void waitForTheStart(Player& player, const std::string& race) {
    // Counted among all sprites and not with `sees`, which would pass over the picture while it is
    // transparent or out of view.
    if (std::ranges::count(player.sprites(), "countToStart3.png", &ShownSprite::picture) == 0) return;
    player.wait(3.2);
    player.snapshot(race + "-countdown");
    player.wait(2.8);
}

/// The gear goes away when the result is shown.
bool isRacing(Player& player) {
    return player.screen() != Player::kMap && player.sees("setting.png");
}

}  // namespace

void playCycleRace(Player& player) {
    player.pickGirls({2});
    waitForTheStart(player, "cycling");
    if (player.screen() != kCycleRace) return;

    // The finger stays down from here to `up`, so that the slides steer with the ball held.
    player.down(kJoystickBall);
    player.slideTo(kPedalLowerLane, 0.2);
    for (int second = 1; second <= 50 && isRacing(player); ++second) {
        player.wait(1);
        if (second == 7) player.slideTo(kPedalUpperLane, 0.2);
        if (second == 3 || second == 9) player.snapshot(second == 3 ? "cycling-away" : "cycling-upper-lane");
    }
    player.up();
    player.wait(2);
    player.snapshot("cycling-result");
    player.waitForScreen(Player::kMap);
}

void playJumpingRace(Player& player) {
    player.pickGirls({4});
    waitForTheStart(player, "jumping");
    // Each round waits 1.5 seconds, so thirty jumps cover at least 45 seconds of racing.
    for (int jump = 1; jump <= 30 && isRacing(player); ++jump) {
        player.tap(kJumpButton);
        player.wait(0.5);
        if (jump == 2 || jump == 12) player.snapshot(jump == 2 ? "jumping-away" : "jumping-near-the-line");
        player.wait(1);
    }
    player.snapshot("jumping-result");
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
