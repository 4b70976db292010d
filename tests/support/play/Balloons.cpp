/*
 * Plays the balloon level by popping up to ten balloons, stopping early once the settings button
 * is gone, and then waits for the map.
 */
#include "tests/support/play/Balloons.h"

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {

// A pop is known by its sound being heard once more than before. The condition itself does the
// tapping, so a tap that misses is followed by another try, for up to 20 seconds.
void popABalloon(Player& player) {
    const int before = player.timesHeard("balloon pop.mp3");
    const auto popped = [&] {
        for (const ShownSprite& sprite : player.sprites()) {
            if (sprite.picture.starts_with("Balloon") && sprite.reachable && sprite.box.y < 400 &&
                sprite.box.y > 100) {
                player.tap(sprite.box.centre());
                break;
            }
        }
        return player.timesHeard("balloon pop.mp3") > before;
    };
    player.waitUntil(popped, 20, "a balloon to pop");
}

void playBalloons(Player& player) {
    player.wait(3);
    player.snapshot("balloons-start");
    for (int taps = 1; taps <= 10 && player.sees("setting.png"); ++taps) {
        popABalloon(player);
        player.wait(0.3);
        if (taps == 3) player.snapshot("balloons-burst");
    }
    player.wait(0.7);
    player.snapshot("balloons-done");
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
