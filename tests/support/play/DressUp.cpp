/*
 * Plays the dressing room: it tries on one item of each of several kinds, then designs a pattern
 * with colours, brushes and stickers. Items are reached through a scrolling column, where choose()
 * opens the right kind and scrollToAndTap() brings the picture into reach. Positions come from the
 * full sprite list, which also holds pictures scrolled out of view.
 */
#include "tests/support/play/DressUp.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {

using engine::formatted;

namespace dressup {
namespace {

// The height of the column's middle and how far from it a finger may start or end a drag.
constexpr float kColumnMiddle = 410;
constexpr float kColumnReach = 175;

/// Where a picture is, even when it is scrolled out of view.
std::optional<Vec2> whereIs(Player& player, const std::string& picture) {
    const auto all = player.sprites();
    const auto found = std::ranges::find(all, picture, &ShownSprite::picture);
    return found == all.end() ? std::nullopt : std::optional(found->box.centre());
}

}  // namespace

void enter(Player& player, int girl) {
    player.pickGirls({girl});
    player.wait(1.6);
}

// Each drag carries the finger as far as the picture is off the middle, but at most 350 units. For
// a picture at height 900 the offset is -490, half of it is held to -175, and the finger goes from
// 585 to 235. A picture less than 180 from the middle is tapped as it is. Throws if the picture is
// absent or ten drags do not suffice.
void scrollToAndTap(Player& player, const std::string& picture) {
    for (int drags = 0; drags < 10; ++drags) {
        const auto point = whereIs(player, picture);
        if (!point) break;
        const float offset = kColumnMiddle - point->y;
        if (std::abs(offset) < kColumnReach + 5) return player.tap(*point);

        const float half = std::clamp(offset / 2, -kColumnReach, kColumnReach);
        player.down({point->x, kColumnMiddle - half});
        player.slideTo({point->x, kColumnMiddle + half}, 0.3);
        player.wait(0.3);  // A finger that rests does not flick.
        player.up();
        player.wait(0.6);
    }
    throw std::runtime_error(picture + " cannot be scrolled into view");
}

void choose(Player& player, const Kind& kind, int item) {
    const std::string thumbnail = formatted("%s%d.png", kind.thumbnail, item);
    // A thumbnail among the sprites means that its kind is already open, even if it is scrolled
    // away. Otherwise the icon of the kind is tapped first.
    if (!whereIs(player, thumbnail)) {
        scrollToAndTap(player, formatted("dressup_paneltool%d.png", kind.icon));
        player.wait(1.8);
    }
    scrollToAndTap(player, thumbnail);
}

bool isDesigning(Player& player) {
    return player.sees("dressup_Paint_Area.png");
}

// The tab's enum value is the number in its picture's name, so the two must stay in step.
void openTab(Player& player, Tab tab) {
    player.tapOn(formatted("dressup_popup_object%d.png", static_cast<int>(tab)));
    player.wait(2.1);
}

void placeSticker(Player& player, int number) {
    player.tapOn(formatted("dressup_Texture%d.png", number));
    player.wait(0.6);
}

}  // namespace dressup

void playDressUp(Player& player) {
    using namespace dressup;
    const auto tryOn = [&](const Kind& kind, int item, const std::string& moment) {
        choose(player, kind, item);
        player.wait(0.4);
        player.snapshot("dressup-" + moment);
    };

    enter(player, 2);
    // The level may open in the middle of designing. That is ended with a sticker and the tick
    // before the clothes are tried on.
    if (isDesigning(player)) {
        player.wait(0.5);  // The tabs may still be busy.
        openTab(player, Tab::Stickers);
        placeSticker(player, 1);
        player.tapOn("dressup_Right.png");
    }
    player.wait(0.2);
    player.snapshot("dressup-start");
    tryOn(kFullDress, 7, "costume");
    tryOn(kTop, 1, "top");
    tryOn(kPant, 2, "pant");
    tryOn(kShoes, 8, "shoes");
    tryOn(kToy, 9, "toy");
    tryOn(kCap, 2, "cap");

    tryOn(kDesign, 2, "popup");
    openTab(player, Tab::Colours);
    scrollToAndTap(player, "dressup_Color3.png");
    openTab(player, Tab::Brushes);
    player.tapOn("dressup_Brush7.png");
    // One press draws a zigzag through all four corners.
    player.down({420, 560});
    for (const Vec2 corner : {Vec2{520, 660}, {620, 560}, {720, 660}, {820, 560}})
        player.slideTo(corner, 0.1);
    player.up();
    player.snapshot("dressup-brushes");
    openTab(player, Tab::Stickers);
    placeSticker(player, 1);
    // The first sticker is moved off the landing place before another one lands there.
    player.drag(kStickerLanding, {480, 330}, 0.2);
    placeSticker(player, 3);
    // Two fingers spread from 30 to 70 units apart around the same middle, 712, which is a pinch
    // outwards without a shift.
    player.down({697, 384}, Vec2{727, 384});
    player.move({677, 384}, Vec2{747, 384});
    player.up();
    player.snapshot("dressup-stickers");

    player.tapOn("dressup_Right.png");
    player.wait(1.5);
    player.snapshot("dressup-done");
    player.leaveByPanel();
}

}  // namespace lullamoor
