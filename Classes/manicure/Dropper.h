#pragma once

#include <optional>

#include "Classes/manicure/HandState.h"

namespace lullamoor {

/// The dropper of nail cleaner: it follows the finger, snaps over a nail and waits there to be squeezed.
class Dropper : public Node {
public:
    Dropper();

    bool isHeld() const { return dropperState == State::InHand; }
    bool liesAt(Vec2 point) const;
    bool reaches(NailSlot slot) const;

    /// The nail that it has snapped over, if the point is on its bulb.
    std::optional<NailSlot> squeezedAt(Vec2 point) const;

    void holdAt(Vec2 finger);

    /// The bulb stays dented from its last drop until the dropper is moved.
    void carryTo(Vec2 finger);
    void snapOver(NailSlot slot);

    /// Lets a drop fall, and then lies where it is.
    void squeeze();
    void flyHome(float wait);

    /// Where to show the child the bulb of the snapped dropper.
    Vec2 bulbPoint() const;

private:
    enum class State { Away, InHand, Snapped, Lying };

    const Ptr<Sprite> drop;
    const Ptr<Sprite> dropper;
    State dropperState = State::Away;
    NailSlot snappedOver = kThumb;
};

}  // namespace lullamoor
