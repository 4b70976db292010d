#pragma once

#include <array>
#include <span>

#include "tests/support/play/Player.h"

namespace lullamoor::kitchen {

/// A sound and how often it has been heard in the kitchen once a step is done.
struct Heard {
    const char* sound = nullptr;
    int times = 1;
};

/// One thing to do in the kitchen: a tap, or carrying something to its hint ring.
struct Step {
    const char* name;
    Vec2 from;
    const char* carried;  ///< The picture that is taken at `from`; null for a tap.
    Vec2 ring;
    double showsAfter;  ///< When its effect is best seen.
    double takes;       ///< Until the next step can begin.
    Heard done;         ///< For a tap. Anything carried has been put down when its drop is heard.
};

/// From the moment the kitchen takes touches to the page turn.
std::span<const Step> recipe();
void waitForFirstStep(Player& player);
void perform(Player& player, const Step& step);

/// Goes through the recipe, doing only the steps that nothing seen or heard shows to be done.
void cook(Player& player);

inline constexpr Vec2 kPlate{535, 225};
inline constexpr Vec2 kPopcorn{713, 233};
inline constexpr std::array<Vec2, 4> kGlasses{{{373, 233}, {454, 267}, {619, 265}, {789, 234}}};

void waitForTable(Player& player);

/// Takes the food at the point and holds it to a girl's mouth, passing the others below their chins.
void offer(Player& player, Vec2 food, int seat);

/// The same, and lets go and waits until she has finished.
void serve(Player& player, Vec2 food, int seat);

/// Gives every girl what she has not had yet.
void feedEveryone(Player& player);

}  // namespace lullamoor::kitchen
