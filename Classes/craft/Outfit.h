#pragma once

#include <vector>

#include "Classes/craft/DressCategory.h"
#include "Classes/craft/DressUpGirl.h"

namespace lullamoor {

/// What the girl has on, and which things cannot be worn together.
class Outfit {
public:
    explicit Outfit(DressUpGirl& wearer);

    /// Puts the item on, or takes it off if it is marked as worn. Returns whether it went on.
    bool toggle(DressCategory category, int item);

    /// Replaces everything by a dress of the child's own. The pattern is already cut to that shape.
    void wearDesign(int shape, const Ptr<Sprite>& pattern, Color cloth);

private:
    Sprite& garment(DressCategory category, int item);
    void prepare(DressCategory category);
    void adjustAround(DressCategory category, bool on);
    void forgetAllBut(DressCategory kept);
    void freshenPyjamas();
    void showPyjamas(bool shown);
    void setHairUp(bool up);

    void hideAll(DressCategory category);
    void hide_full();
    void hide_dress();

    DressUpGirl& girl;
    PerCategory<Ptr<Node>> racks;
    PerCategory<std::vector<Ptr<Sprite>>> pictures;  ///< Counted from 0; null until first worn.

    /// The item that the next tap takes off, or 0. This is not always the one that shows: an item whose mark
    /// was forgotten is put on afresh, sparkle and all.
    PerCategory<int> marked;

    bool top_worn = false;
    bool pant_worn = false;
    bool cap_on = false;
};

}  // namespace lullamoor
