/*
 * Cooks through a fixed recipe and then feeds the four girls at the table, taking up either part
 * where it was left. In the kitchen the sounds heard since it opened tell which steps are done, so
 * cook skips those and performs the rest in order. At the table the pictures still in view tell
 * what food is left, and the sounds tell whether a girl took it. Both parts find their targets by
 * fixed points on the screen.
 */
#include "tests/support/play/KitchenAndEating.h"

#include <algorithm>
#include <optional>

#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace kitchen {
namespace {

constexpr const char* kSpoon = "PANCAKE_Flore_Bowl_spoon.png";
constexpr const char* kPan = "PANCAKE_pancake-plate.png";
constexpr const char* kPancake = "PANCAKE_ready-pancake.png";

// A tap has no carried picture, which is how perform and cook tell it from carrying, so it has to
// name the sound that proves it done.
constexpr Step tapAt(const char* name, Vec2 point, double showsAfter, double takes, Heard done) {
    return {name, point, nullptr, point, showsAfter, takes, done};
}

// The order counts: the n-th carried step is done once the drop has been heard n times, so
// "batter", the sixth, needs six. A tap that shares its sound with an earlier one asks for two, or
// "blender-off" would pass as done as soon as the blender was on. In each step `takes` is longer
// than `showsAfter`, as perform waits for the difference.
constexpr std::array kRecipe{
    Step{"milk", {248, 213}, "PANCAKE_milk.png", {629, 329}, 1.3, 4.6},
    Step{"first-scoop", {310, 200}, kSpoon, {585, 233}, 0.9, 1.6},
    Step{"second-scoop", {310, 200}, kSpoon, {654, 233}, 1.6, 2.1},
    Step{"egg", {230, 180}, "PANCAKE_Egg_Anim_New_1.png", {590, 369}, 0.1, 1.2},
    tapAt("crack", {590, 399}, 0.7, 1.6, {"egg.mp3"}),
    Step{"blender", {935, 504}, "PANCAKE_Grander_Small_grinder.png", {590, 205}, 1.4, 1.5},
    tapAt("blender-on", {593, 516}, 1.1, 2.6, {"mixer on off.mp3"}),
    tapAt("blender-off", {593, 516}, 2.0, 2.1, {"mixer on off.mp3", 2}),
    Step{"batter", {596, 190}, "PANCAKE_Bowl2_Anim_frist-part.png", {231, 248}, 2.1, 5.3},
    Step{"fire", {360, 150}, kPan, {247, 452}, 3, 11.1},
    Step{"off-the-fire", {460, 450}, kPan, {583, 151}, 1.5, 1.6},
    Step{"pancake-1", {631, 158}, kPancake, {218, 130}, 0.1, 0.2},
    Step{"pancake-2", {576, 172}, kPancake, {218, 140}, 0.1, 0.2},
    Step{"pancake-3", {576, 146}, kPancake, {218, 150}, 0.1, 0.2},
    Step{"pancake-4", {521, 158}, kPancake, {218, 170}, 1.5, 1.6},
    tapAt("oven-open", {621, 492}, 1, 3.1, {"Oven open.mp3"}),
    Step{"packet", {813, 137}, "PANCAKE_PopCorn_popcorn-packet.png", {645, 485}, 1.3, 1.4},
    tapAt("oven-shut", {621, 492}, 1, 1.9, {"Oven close.mp3"}),
    tapAt("oven-on", {703, 448}, 4.5, 9, {"Oven on off.mp3"}),
    tapAt("oven-off", {704, 448}, 0.4, 0.5, {"open the oven .mp3", 2}),
    tapAt("oven-open-again", {620, 490}, 0.5, 0.6, {"Oven open.mp3", 2}),
    Step{"basket", {624, 481}, "PANCAKE_PopCorn_basket.png", {760, 126}, 1.4, 1.5},
};

constexpr const char* kKitchen = "LM_PANVIEW";
constexpr const char* kDrop = "put tap.mp3";

/// Longer than the kitchen takes no touch for, while the pan is on the fire.
constexpr double kKitchenPatience = 15;

constexpr std::array<float, 4> kMouthX{122, 440, 604, 768};

constexpr const char* kPancakeOnPlate = "PANCAKE_ETTING_Pancake.png";
constexpr const char* kJuice = "PANCAKE_ETTING_Juice_1.png";
constexpr const char* kPopcornPiece = "PANCAKE_ETTING_small.png";

int heardInKitchen(Player& player, const Heard& heard) {
    const auto& events = player.events();
    // Searching backwards finds the latest opening of the kitchen, and base() is the event right
    // after it, so sounds from an earlier visit do not count. If no opening was recorded, base()
    // is the first event and everything counts.
    const auto opened = std::find_if(events.rbegin(), events.rend(), [](const Event& event) {
        return event.kind == "screen" && event.text == kKitchen;
    });
    return static_cast<int>(std::count_if(opened.base(), events.end(), [&](const Event& event) {
        return event.kind == "sound" && event.text == heard.sound;
    }));
}

/// What has been eaten shrinks to nothing at a mouth.
bool seesUneaten(Player& player, const std::string& picture) {
    return std::ranges::any_of(player.findAll(picture),
                               [](const ShownSprite& one) { return !one.box.isEmpty(); });
}

/// Her own glass if it is still full, or else any full one.
std::optional<Vec2> fullGlassFor(Player& player, int seat) {
    const auto isFull = [&](Vec2 glass) {
        return std::ranges::any_of(player.findAll(kJuice), [&](const ShownSprite& juice) {
            // The glasses stand more than 80 apart, so juice within 30 of one cannot be taken for
            // its neighbour's.
            return engine::distanceBetween(juice.box.centre(), glass) < 30;
        });
    };
    if (isFull(kGlasses.at(seat))) return kGlasses.at(seat);
    const auto other = std::ranges::find_if(kGlasses, isFull);
    return other == kGlasses.end() ? std::nullopt : std::optional(*other);
}

int helpingsHad(Player& player) {
    return player.timesHeard("eating.mp3") + player.timesHeard("drink.mp3");
}

/// Offers the food, and tells whether she had it or turned it down.
bool feeds(Player& player, Vec2 food, int seat, const std::string& moment = {}) {
    // The two counts are compared with those after the offer. No new tap sound means that the food
    // was never picked up, which is an error; a pick without a new eating or drinking sound means
    // that she turned it down.
    const int picks = player.timesHeard("tap button.mp3");
    const int had = helpingsHad(player);
    offer(player, food, seat);
    player.up();
    player.wait(0.2);
    if (!moment.empty()) player.snapshot(moment);
    player.wait(0.9);
    if (player.timesHeard("tap button.mp3") == picks) throw std::runtime_error("the food cannot be taken");
    return helpingsHad(player) > had;
}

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
        // A short way first, so that the snapshot shows the thing in the hand before it reaches
        // the ring: the milk stops near (305, 230) on its way from (248, 213) to (629, 329).
        player.slideTo(step.from + (step.ring - step.from) * 0.15f, 0.1);
        player.snapshot(name + "-carried");
        player.slideTo(step.ring, 0.2);
    }
    player.up();
    player.wait(step.showsAfter);
    player.snapshot(name);
    player.wait(step.takes - step.showsAfter);
}

void cook(Player& player) {
    if (player.screen() != kKitchen) return;
    waitForFirstStep(player);
    player.snapshot("kitchen-start");
    double patience = 0;
    int drops = 0;
    for (const Step& step : recipe()) {
        // Counted for skipped steps too, or the numbers of the later drops would be wrong.
        const Heard done = step.carried ? Heard{kDrop, ++drops} : step.done;
        const auto isDone = [&] { return heardInKitchen(player, done) >= done.times; };
        if (isDone()) {
            // Only what the child did last may still keep the kitchen from taking touches.
            patience = kKitchenPatience;
            continue;
        }
        // With no patience the step gets a single try. After a skipped step it is tried again
        // until it is done or 15 seconds have passed; the time is checked only between tries, so
        // the last one may run over.
        const double end = player.time() + patience;
        do perform(player, step);
        while (!isDone() && player.time() < end);
        if (!isDone())
            throw std::runtime_error(std::string("the kitchen does not take the step ") + step.name);
        patience = 0;
    }
}

void waitForTable(Player& player) {
    player.waitForScreen("Eating View");
    player.wait(1.9);
}

// The finger stays down at the mouth, so whoever calls this has to lift it.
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

void feedEveryone(Player& player) {
    for (int seat = 0; seat < 4; ++seat) {
        const std::string number = std::to_string(seat + 1);
        for (int piece = 0; piece < 3; ++piece) {
            // The look comes first because feeds throws when there is nothing to pick up. The
            // first piece she turns down ends her popcorn.
            if (!seesUneaten(player, kPopcornPiece) || !feeds(player, kPopcorn, seat)) break;
        }
        if (seesUneaten(player, kPancakeOnPlate)) feeds(player, kPlate, seat, "eating-pancake-" + number);
        if (const auto glass = fullGlassFor(player, seat))
            feeds(player, *glass, seat, "eating-juice-" + number);
    }
}

}  // namespace kitchen

void playKitchenAndEating(Player& player) {
    using namespace kitchen;
    // Returns at once if the kitchen is no longer the screen, so play can also begin at the table.
    cook(player);
    waitForTable(player);
    player.snapshot("eating-start");
    feedEveryone(player);
    player.waitForScreen(Player::kMap);
}

}  // namespace lullamoor
