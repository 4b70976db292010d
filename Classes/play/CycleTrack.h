#pragma once

#include <vector>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The road of the cycle race. Its questions are asked in its own space, so that a squeezed view cannot push
/// the mud of one lane into another.
class CycleTrack : public Layer {
public:
    CycleTrack();

    bool hasMudIn(const Rect& box) const;

    /// Whether a bicycle at that point has both wheels over the finish line.
    bool isPastFinish(Vec2 bicycle) const;

private:
    void createBackground(Vec2 segmentPosition, bool withStart, bool withFinish);

    std::vector<Vec2> mudPuddles;
    Vec2 finishLine{0, 0};
};

}  // namespace lullamoor
