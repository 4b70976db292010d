#include "tests/support/play/KitchenAndEating.h"

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace kitchen {
namespace {

constexpr const char* kSpoon = "PANCAKE_Flore_Bowl_spoon.png";
constexpr const char* kPan = "PANCAKE_pancake-plate.png";
constexpr const char* kPancake = "PANCAKE_ready-pancake.png";

constexpr Step tapAt(const char* name, Vec2 point, double showsAfter, double takes) {
    return {name, point, nullptr, point, showsAfter, takes};
}

constexpr std::array kRecipe{
    Step{"milk", {248, 213}, "PANCAKE_milk.png", {629, 329}, 1.3, 4.6},
    Step{"first-scoop", {310, 200}, kSpoon, {585, 233}, 0.9, 1.6},
    Step{"second-scoop", {310, 200}, kSpoon, {654, 233}, 1.6, 2.1},
    Step{"egg", {230, 180}, "PANCAKE_Egg_Anim_New_1.png", {590, 369}, 0.1, 1.2},
    tapAt("crack", {590, 399}, 0.7, 1.6),
    Step{"blender", {935, 504}, "PANCAKE_Grander_Small_grinder.png", {590, 205}, 1.4, 1.5},
    tapAt("blender-on", {593, 516}, 1.1, 2.6),
    tapAt("blender-off", {593, 516}, 2.0, 2.1),
    Step{"batter", {596, 190}, "PANCAKE_Bowl2_Anim_frist-part.png", {231, 248}, 2.1, 5.3},
    Step{"fire", {360, 150}, kPan, {247, 452}, 3, 11.1},
    Step{"off-the-fire", {460, 450}, kPan, {583, 151}, 1.5, 1.6},
    Step{"pancake-1", {631, 158}, kPancake, {218, 130}, 0.1, 0.2},
    Step{"pancake-2", {576, 172}, kPancake, {218, 140}, 0.1, 0.2},
    Step{"pancake-3", {576, 146}, kPancake, {218, 150}, 0.1, 0.2},
    Step{"pancake-4", {521, 158}, kPancake, {218, 170}, 1.5, 1.6},
    tapAt("oven-open", {621, 492}, 1, 3.1),
    Step{"packet", {813, 137}, "PANCAKE_PopCorn_popcorn-packet.png", {645, 485}, 1.3, 1.4},
    tapAt("oven-shut", {621, 492}, 1, 1.9),
    tapAt("oven-on", {703, 448}, 4.5, 9),
    tapAt("oven-off", {704, 448}, 0.4, 0.5),
    tapAt("oven-open-again", {620, 490}, 0.5, 0.6),
    Step{"basket", {624, 481}, "PANCAKE_PopCorn_basket.png", {760, 126}, 1.4, 1.5},
};

constexpr std::array<float, 4> kMouthX{122, 440, 604, 768};

}  // namespace

std::span<const Step> recipe() {
    return kRecipe;
}

void waitForFirstStep(Player& player) {
    player.wait(2.6);
}

void perform(Player& player, const Step& step) {
    const std::string name = std::string("kitchen-") + step.name;
    player.down(step.from);
    if (step.carried) {
        player.slideTo(step.from + (step.ring - step.from) * 0.15f, 0.1);
        player.snapshot(name + "-carried");
        player.slideTo(step.ring, 0.2);
    }
    player.up();
    player.wait(step.showsAfter);
    player.snapshot(name);
    player.wait(step.takes - step.showsAfter);
}

void waitForTable(Player& player) {
    player.waitForScreen("Eating View");
    player.wait(1.9);
}

void offer(Player& player, Vec2 food, int seat) {
    player.down(food);
    player.slideTo({kMouthX.at(seat), 230}, 0.15);
    player.slideTo({kMouthX.at(seat), 325}, 0.1);
}

void serve(Player& player, Vec2 food, int seat) {
    offer(player, food, seat);
    player.up();
    player.wait(1.1);
}

}  // namespace kitchen

void playKitchenAndEating(Player& player) {
    using namespace kitchen;
    waitForFirstStep(player);
    player.snapshot("kitchen-start");
    for (const Step& step : recipe()) perform(player, step);

    waitForTable(player);
    player.snapshot("eating-start");
    for (int seat = 0; seat < 4; ++seat) {
        for (int piece = 0; piece < 3; ++piece) serve(player, kPopcorn, seat);
        for (const auto& [food, name] : {std::pair{kPlate, "pancake"}, {kGlasses[seat], "juice"}}) {
            offer(player, food, seat);
            player.up();
            player.wait(0.2);
            player.snapshot(std::string("eating-") + name + "-" + std::to_string(seat + 1));
            player.wait(0.9);
        }
    }
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
