/*
 * Plays the bed level by tapping the left and right sides in turn, 0.75 seconds apart, for six
 * rounds or until the settings button goes.
 */
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {

void playBedBouncing(Player& player) {
    player.pickGirls({3, 2});
    player.wait(1);
    player.snapshot("bouncing-start");
    for (int jump = 1; jump <= 6 && player.sees("setting.png"); ++jump) {
        player.tap({81, 150});
        player.wait(0.75);
        player.tap({942, 150});
        if (jump == 3) player.snapshot("bouncing-jump");
        player.wait(0.75);
    }
    player.snapshot("bouncing-done");
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
