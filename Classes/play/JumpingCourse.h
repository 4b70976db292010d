#pragma once

#include <vector>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The ground and the sky of the jumping race. The child's girl jumps on the spot, and all this comes to her.
class JumpingCourse : public Layer {
public:
    JumpingCourse();

    /// Brings everything one jump nearer, in the second half of the second that a jump takes.
    void advance();
    void halt();

    /// Whether the next jump is the third of a round of three.
    bool endsARound() const;

    bool finishLineMeets(const Node& proxy) const;

private:
    void addSky();
    void addTrees();
    Ptr<Sprite> addLine(int z, Vec2 position, Vec2 scale);
    void advanceLines();
    void advanceTrees();
    void moveBG();

    Ptr<Sprite> background, railing;
    Ptr<Sprite> startLine, finishLine, farLine;
    std::vector<Ptr<Sprite>> trees;
    int backgroundStep = 1;  ///< The frame on show, 1..3.
};

}  // namespace lullamoor
