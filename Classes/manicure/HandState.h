#pragma once

#include "Classes/kit/Engine.h"
#include "Classes/shell/Globals.h"

namespace lullamoor {

/// The girl's hands, as we see them in the hub.
enum class Hand { Left, Right };

enum NailSlot : std::size_t { kThumb, kIndexFinger, kMiddleFinger, kRingFinger, kLittleFinger };

inline constexpr PerNail<NailSlot> kNailSlots{kThumb, kIndexFinger, kMiddleFinger, kRingFinger,
                                              kLittleFinger};

/// Polish is kept in an order of its own, with the thumb last.
constexpr std::size_t polishIndexOf(NailSlot slot) {
    return slot == kThumb ? kLittleFinger : slot - 1;
}

inline constexpr int kColourCount = 10;
inline constexpr int kDesignCount = 5;

/// What has been done to one hand. It only refers to the globals, which outlive the salon's scenes.
struct HandState {
    static HandState of(Hand hand);

    bool allCleaned() const;
    bool allFiled() const;

    /// Every nail has had a colour and a design, whether or not it still wears them.
    bool isFinished() const;

    /// White for a bare nail.
    Color tintOf(NailSlot slot) const;

    /// A fresh coat covers the nail's design. Colours and designs count from 1.
    void applyColour(NailSlot slot, int colour) const;
    void applyDesign(NailSlot slot, int number) const;

    PerNail<bool>& cleaned;
    PerNail<bool>& filed;
    PerNail<int>& polish;  ///< By `polishIndexOf`.
    PerNail<int>& design;
    PerNail<bool>& colourApplied;
    PerNail<bool>& designApplied;
    bool& completionShown;
    bool& complete;
};

}  // namespace lullamoor
