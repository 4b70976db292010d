/*
 * Plays the candy level by reading the wish, lighting the quarter where the wished object lies and
 * tapping it, until the map shows or 15 tries are over.
 */
#include "tests/support/play/CandyHunt.h"

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {

// The thumbnail and the object share their ending: "Candy_view_thumb3.png" would give
// "Candy_view_Object3.png".
std::string wishedObject(Player& player) {
    constexpr std::string_view kWish = "Candy_view_thumb";
    for (const ShownSprite& sprite : player.sprites()) {
        if (sprite.picture.starts_with(kWish))
            return "Candy_view_Object" + sprite.picture.substr(kWish.size());
    }
    throw std::runtime_error("nobody wishes for anything");
}

// The halves split at different heights, 340 on the left and 385 on the right. A point at {600,
// 380} is thus in the lower right and taps {970, 149}.
void lightUp(Player& player, Vec2 point) {
    if (point.x < 512) return player.tap(point.y > 340 ? Vec2{55, 580} : Vec2{52, 149});
    player.tap(point.y > 385 ? Vec2{973, 630} : Vec2{970, 149});
}

void playCandyHunt(Player& player) {
    player.wait(2.6);
    player.snapshot("candy-start");
    for (int tries = 0; tries < 15 && player.screen() != Player::kMap; ++tries) {
        const auto wished = player.findAll(wishedObject(player));
        if (!wished.empty()) {
            lightUp(player, wished[0].box.centre());
            player.tap(wished[0].box.centre());
        }
        player.wait(0.5);
        player.snapshot(player.sees("setting.png") ? "candy-found" : "candy-done");
        player.wait(2.1);
    }
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
