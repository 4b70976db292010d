/*
 * Plays the dream level: a bubble shows an object, a tap on it opens a board, and the object's
 * parts are dragged from the tray to their places. The object's number ties these steps together,
 * as it is read from the bubble's picture and selects both the part pictures and their target
 * points. Up to four dreams are solved, fewer if the map comes first.
 */
#include "tests/support/play/DreamMatching.h"

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

// A visible picture can still have an empty box, for instance when scaled to nothing, and that
// does not count.
bool seesFullSize(Player& player, const std::string& picture) {
    return player.sees(picture) && !player.find(picture).box.isEmpty();
}

std::string thought(int object) {
    return formatted("thinkObject_%d.png", object);
}

}  // namespace

// The number is read from the picture's name, where stoi stops at the dot: "thinkObject_3.png"
// gives 3.
int dreamtObject(Player& player) {
    for (const ShownSprite& sprite : player.sprites()) {
        constexpr std::string_view kThought = "thinkObject_";
        if (sprite.picture.starts_with(kThought) && sprite.reachable && !sprite.box.isEmpty())
            return std::stoi(sprite.picture.substr(kThought.size()));
    }
    return 0;
}

bool seesDreamBoard(Player& player) {
    return seesFullSize(player, "dream_Board.png");
}

int openDream(Player& player) {
    player.waitUntil([&] { return dreamtObject(player) != 0; }, 5, "a dream");
    const int object = dreamtObject(player);
    player.tapOn(thought(object));
    return object;
}

std::vector<DreamPart> partsInTray(Player& player, int object) {
    std::vector<DreamPart> left;
    for (const DreamPart& part : dreamObject(object).parts) {
        if (player.sees(formatted("dream_obj%d_Object_%d.png", object, part.picture))) left.push_back(part);
    }
    return left;
}

Vec2 trayPoint(const DreamPart& part) {
    return {part.trayX, 228};
}

// A dragged part hovers 130 units above the finger, so one that belongs at {500, 400} needs the
// finger at {500, 270}.
Vec2 fingerUnder(const DreamPart& part) {
    return part.finalPoint - Vec2{0, 130};
}

void solveDream(Player& player, int object) {
    // The list is complete before the first drag, so parts that leave the tray do not disturb the
    // loop.
    for (const DreamPart& part : partsInTray(player, object)) {
        player.drag(trayPoint(part), fingerUnder(part), 0.4);
        player.wait(0.45);
        player.snapshot(formatted("dream-object%d-part%d", object, part.picture));
    }
    // The board takes notice of the last part on the next move of a finger.
    if (dreamtObject(player) == object) player.drag({100, 100}, {120, 100}, 0.1);
}

void playDreamMatching(Player& player) {
    player.wait(2);
    player.snapshot("dream-start");
    for (int dream = 1; dream <= 4; ++dream) {
        const auto isOver = [&] { return player.screen() == Player::kMap; };
        player.waitUntil([&] { return isOver() || dreamtObject(player) != 0; }, 8, "a dream or the end");
        if (isOver()) return;

        const int object = dreamtObject(player);
        player.wait(0.5);
        player.snapshot(formatted("dream-%d", dream));
        // The board may be open already, and then the bubble needs no tap.
        if (!seesDreamBoard(player)) openDream(player);
        player.wait(0.3);
        player.snapshot(formatted("dream-object%d", object));
        solveDream(player, object);
    }
    player.wait(2);
    player.snapshot("dream-done");
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
