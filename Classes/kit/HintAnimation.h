#pragma once

#include "Classes/kit/Engine.h"

namespace lullamoor {

/// Shows the child where to touch next.
class HintAnimation : public Layer {
public:
    static constexpr int kZ = 200;

    HintAnimation();

    /// A pulsing ring at the point, from `wait` seconds on. A ring that already shows just moves there.
    void RoundHint(Vec2 point, float wait);
    void HideRoundHint();

    /// Both end whatever else the node was doing.
    static void setScalingEffect(Node& node);
    static void StopScalingEffect(Node& node);

private:
    Ptr<Sprite> addParked(const char* picture);

    Ptr<Sprite> hand;
    Ptr<Sprite> ring;
};

}  // namespace lullamoor
