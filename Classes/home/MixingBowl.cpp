/*
 * Layers sprites on the worktop to show the bowl filling and being mixed. Each ingredient has its
 * own layer, which the add methods reveal after a wait. Mixing then swaps milk and egg for a
 * shared mixture animation, and later calls hide what is left, so the order of calls matters.
 */
#include "Classes/home/MixingBowl.h"

namespace lullamoor {
namespace {

constexpr Vec2 kBowlPoint{576, 171};
constexpr Vec2 kEggPoint{596, 212};
constexpr const char* kFlour = "PANCAKE_Flore_Bowl_in-bowl-powder.png";

}  // namespace

MixingBowl::MixingBowl(Worktop& worktop)
    : front(worktop.place(5, "PANCAKE_Bowl_frist-part.png", kBowlPoint)),
      back(worktop.place(1, "PANCAKE_Bowl_back-part.png", kBowlPoint)),
      milk(worktop.placeShrunk(2, "PANCAKE_MilkInBowl_1.png", {595, 207})),
      flour{worktop.placeHidden(2, kFlour, {582, 224}), worktop.placeHidden(2, kFlour, {644, 224})},
      egg(worktop.placeHidden(3, "PANCAKE_Inner_egg2.png", kEggPoint)),
      nearHalf(worktop.placeHidden(4, "egg2_Half.png", kEggPoint)),
      mixture(worktop.placeHidden(2, "PANCAKE_Bowl_Anim_1.png", {594, 212})) {}

void MixingBowl::addMilk(float wait) {
    milk->run(sequence(delay(wait), scaleTo(0.2f, 1),
                       animate({"PANCAKE_MilkInBowl_1.png", "PANCAKE_MilkInBowl2.png"}, 0.2f)));
}

// Takes 0 or 1, one heap each; any other index throws. The heap was placed hidden, so it must be
// shown before the fade can be seen.
void MixingBowl::addFlour(int scoop) {
    flour.at(scoop)->run(sequence(show(), fadeIn(1)));
}

void MixingBowl::addEgg(float wait) {
    for (const auto& layer : {egg, nearHalf}) layer->run(sequence(delay(wait), show(), fadeIn(0.2f)));
}

// Milk and egg vanish in the same instant as the mixture appears. The flour heaps are left alone
// and stay until hide().
void MixingBowl::mix(float wait) {
    for (const auto& ingredient : {milk, egg}) ingredient->run(sequence(delay(wait), fadeOut(0)));
    mixture->run(sequence(
        delay(wait), show(),
        animate({"PANCAKE_Bowl_Anim_1.png", "PANCAKE_Bowl_Anim_2.png", "PANCAKE_Bowl_Anim_3.png"}, 0.5f)));
    nearHalf->run(sequence(delay(wait), show(), animate({"1_Half.png", "2_Half.png", "3_Half.png"}, 0.5f)));
}

void MixingBowl::stopMixing() {
    nearHalf->setVisible(false);
}

void MixingBowl::pulse() {
    for (const auto& layer : {front, back, mixture}) HintAnimation::setScalingEffect(*layer);
}

// Leaves out milk, egg and the near half, so it counts on mix() and stopMixing() having dealt with
// them.
void MixingBowl::hide() {
    for (const auto& layer : {front, back, mixture, flour[0], flour[1]}) layer->setVisible(false);
}

}  // namespace lullamoor
