#pragma once

#include <optional>

#include "Classes/manicure/HandState.h"

namespace lullamoor {

/// The hand on the table, with its nails looking as its record says.
class LargeHand : public Node {
public:
    explicit LargeHand(const HandState& handState);

    /// The first nail, from the thumb on, that the box meets.
    std::optional<NailSlot> nailMeeting(const Rect& box) const;

    /// Gives the nail the colour and the design that it has in the record.
    void coloremaintain(NailSlot slot);

    /// Each once for a nail, after `wait` seconds.
    void washOffDirt(NailSlot slot, float wait);
    void smoothEdge(NailSlot slot, float wait);

private:
    const HandState state;
    PerNail<Ptr<Sprite>> nail;
    PerNail<Ptr<Sprite>> roughOverlay;  ///< Null where the nail was filed on an earlier visit.
    PerNail<Ptr<Sprite>> dirtOverlay;   ///< Null where it was cleaned on an earlier visit.
};

}  // namespace lullamoor
