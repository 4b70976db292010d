#pragma once

#include <array>

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// The targets at the four corners of the pillow, numbered from 1. They show only while a tool is held, and
/// each takes one hit until it is placed again.
class CornerRings : public Node {
public:
    static constexpr int kCount = 4;
    static constexpr const char* kPicture = "Indication2.png";

    /// All four start out used up.
    CornerRings();

    void place(int ring, Vec2 point) { at(ring).setPosition(point); }
    void pulse();
    void off();

    /// Whether the tool meets the ring. If so, that ring is used up and all go off.
    bool take(int ring, const Node& tool);

    static void ringPulse(Node& ring);
    static void ringOff(Node& ring);

private:
    Sprite& at(int ring) { return *cornerRings.at(ring - 1); }

    std::array<Ptr<Sprite>, kCount> cornerRings;
};

}  // namespace lullamoor
