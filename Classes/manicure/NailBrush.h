#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// A brush for polish or for designs. It holds one pick from its palette until the finger is lifted.
class NailBrush : public Node {
public:
    /// `pictures` names the brush's look for each pick, with a %d.
    explicit NailBrush(const char* pictures);

    /// The colour or design on the brush, from 1; 0 for none.
    int inHand() const { return pick; }

    void dip(int number);
    void holdAt(Vec2 finger);
    void putAway();

    Rect bristles() const { return tip->boundingBox(); }

private:
    const char* const looks;
    const Ptr<Sprite> tip;
    const Ptr<Sprite> brush;
    int pick = 0;
};

}  // namespace lullamoor
