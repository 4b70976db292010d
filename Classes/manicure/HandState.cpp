/*
 * Ties one hand's progress to its own set of globals. `of` binds the references, the queries read
 * through them and the apply methods write through them, which a const record allows because only
 * the references are const.
 */
#include "Classes/manicure/HandState.h"

#include <algorithm>
#include <functional>

namespace lullamoor {
namespace {

constexpr std::array<Color, kColourCount> PolishColours{{
    {219, 142, 65},
    {233, 111, 84},
    {226, 74, 126},
    {64, 66, 217},
    {92, 166, 241},
    {85, 219, 61},
    {228, 229, 81},
    {229, 81, 99},
    {180, 104, 241},
    {209, 84, 233},
}};

bool all(const PerNail<bool>& nails) {
    return std::ranges::all_of(nails, std::identity{});
}

}  // namespace

HandState HandState::of(Hand hand) {
    if (hand == Hand::Left) {
        // The order must match the members of the struct: two swapped arrays of the same type
        // would still compile.
        return {Nail,          Cut,           ChangeTextureForNail, ChangeColorTextureForNail,
                clrsclsetting, txtsclsetting, onetimechk,           NailVIEWComplete};
    }
    return {NailVIEW2,
            CutVIEW2,
            ChangeTextureForNailVIEW2,
            ChangeColorTextureForNailVIEW2,
            clr2sclsetting,
            txt2sclsetting,
            onetimechk2,
            NailVIEW2Complete};
}

bool HandState::allCleaned() const {
    return all(cleaned);
}

bool HandState::allFiled() const {
    return all(filed);
}

bool HandState::isFinished() const {
    return all(colourApplied) && all(designApplied);
}

Color HandState::tintOf(NailSlot slot) const {
    const int colour = polish[polishIndexOf(slot)];
    // Zero is a bare nail and colours count from 1, so 7 reads entry 6, {228, 229, 81}. `at`
    // throws for a number above 10.
    return colour == 0 ? Color{255, 255, 255} : PolishColours.at(colour - 1);
}

void HandState::applyColour(NailSlot slot, int colour) const {
    colourApplied[slot] = true;
    // Polish has its own order: the thumb writes polish[4] here but design[0] below.
    polish[polishIndexOf(slot)] = colour;
    design[slot] = 0;
}

void HandState::applyDesign(NailSlot slot, int number) const {
    designApplied[slot] = true;
    design[slot] = number;
}

}  // namespace lullamoor
