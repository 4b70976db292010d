/*
 * Does both hands of the manicure, going from the hub into a hand and back again before the next.
 * On a hand the nails are cleaned, filed, polished and decorated in that order. What is left to
 * clean or file is read from the pictures in view, while polish and designs go on by the fixed
 * nail points, whether or not a nail has them already.
 */
#include "tests/support/play/Manicure.h"

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace salon {
namespace {

std::vector<Vec2> centresOfAllWith(Player& player, std::string_view partOfName) {
    std::vector<Vec2> centres;
    for (const ShownSprite& sprite : player.sprites()) {
        // Hidden or unreachable sprites are left out, since a touch could not use them.
        if (sprite.reachable && sprite.opacity > 0 && sprite.picture.find(partOfName) != std::string::npos)
            centres.push_back(sprite.box.centre());
    }
    return centres;
}

/// Where the tool lies on the hand, or else its button.
Vec2 whereToTake(Player& player, std::string_view tool, Vec2 button) {
    const auto lying = centresOfAllWith(player, tool);
    return lying.empty() ? button : lying.front();
}

void paintEveryNail(Player& player, Vec2 paletteButton, const std::string& moment) {
    openPalette(player, paletteButton);
    const auto entries = centresOfAllWith(player, "ManiCure_Panal2_Thumb");
    for (std::size_t i = 0; i < kNails.size(); ++i) {
        // Goes through the entries from the last to the first and starts over when they run out:
        // with three entries the five nails get 2, 1, 0, 2, 1. Their places are read once, so the
        // palette has to stay where it is.
        brushOnto(player, entries.at(entries.size() - 1 - i % entries.size()), kNails[i]);
        player.wait(0.2);
        if (i == 3) player.snapshot(moment);
        player.up();
        player.wait(0.8);
    }
}

}  // namespace

void openHand(Player& player, Vec2 hand) {
    player.tap(hand);
    player.waitUntil([&] { return player.screen() != kHub; }, 1, "a hand to open");
    player.wait(3.5);
}

void backToHub(Player& player) {
    player.tapOn(kBackButton);
    player.waitForScreen(kHub, 1);
    player.wait(1.2);
}

std::vector<Vec2> dirtyNails(Player& player) {
    return centresOfAllWith(player, "rough_nail_injury.png");
}

std::vector<Vec2> roughNails(Player& player) {
    // The ending keeps the dirty nails out, as "rough_nail_injury.png" does not contain this name.
    return centresOfAllWith(player, "rough_nail.png");
}

void cleanNails(Player& player) {
    // Counted once, then one nail a round. Each round takes the first nail still found dirty, so
    // it relies on the round before having cleaned its own; at(0) throws if none is left.
    for (std::size_t left = dirtyNails(player).size(); left > 0; --left) {
        // A ring already in view means that the dropper is in place, and only the tap is missing.
        if (!player.sees(kRing)) {
            const Vec2 nail = dirtyNails(player).at(0);
            player.drag(whereToTake(player, "Tool_Use_dropper", kDropperButton), nail - Vec2{200, 0}, 0.4);
            player.wait(0.3);
        }
        if (left == 4) player.snapshot("manicure-dropper");
        player.tapOn(kRing);
        player.wait(0.3);
        if (left == 2) player.snapshot("manicure-drop");
        player.wait(1.3);
    }
}

void fileNails(Player& player) {
    for (std::size_t left = roughNails(player).size(); left > 0; --left) {
        player.drag(whereToTake(player, kFile, kFileButton), roughNails(player).at(0) - Vec2{150, 50}, 0.4);
        player.wait(0.6);
        if (left == 4) player.snapshot("manicure-filing");
        player.wait(3);
    }
}

void openPalette(Player& player, Vec2 button) {
    player.tap(button);
    player.wait(2.1);
}

void brushOnto(Player& player, Vec2 entry, Vec2 nail) {
    // The finger stops short of the nail by this much: for the thumb at (407, 426) it ends at
    // (302, 416).
    const Vec2 finger = nail - Vec2{105, 10};
    player.down(entry);
    // Down the edge of the palette, out across the wrist, and up the finger.
    for (const Vec2 turn : {Vec2{300, entry.y}, Vec2{300, 200}, Vec2{500, 200}, Vec2{finger.x, 200}, finger})
        player.slideTo(turn, 0.1);
}

void paintNail(Player& player, Vec2 entry, Vec2 nail) {
    brushOnto(player, entry, nail);
    player.up();
    player.wait(0.8);
}

void finishHand(Player& player) {
    // Cleaning and filing do nothing on a hand that has no such nails left.
    cleanNails(player);
    fileNails(player);
    paintEveryNail(player, kPolishButton, "manicure-polish");
    paintEveryNail(player, kDesignButton, "manicure-designs");
}

}  // namespace salon

void playManicure(Player& player) {
    using namespace salon;
    player.wait(3.6);
    if (player.screen() == Player::kMap) return;
    // Play may begin with a hand already open; both hands are then still done from the hub.
    if (player.screen() != kHub) backToHub(player);
    player.snapshot("manicure-hub");
    for (const Vec2 hand : {kLeftHand, kRightHand}) {
        openHand(player, hand);
        player.snapshot("manicure-hand");
        finishHand(player);
        player.snapshot("manicure-hand-done");
        backToHub(player);
    }
    player.wait(1);
    player.snapshot("manicure-done");
    player.leaveByPanel();
}

}  // namespace lullamoor
