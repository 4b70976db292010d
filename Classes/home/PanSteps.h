#pragma once

#include <array>

#include "Classes/home/Worktop.h"

namespace lullamoor {

/// The pan goes on the fire and off again, and its pancakes go on the plate one by one.
class PanSteps : public Node {
public:
    static constexpr int kPancakeCount = 4;

    PanSteps(Worktop& sharedWorktop, std::function<void()> whenDone);

    void bringIn();

    /// The pancakes spread as the batter runs in; after that the pan can be taken.
    void catchBatter();
    void touch(Vec2 point);

private:
    void milkBowlFinish();
    void pickPan();
    void returnPan();
    void putOnFire();
    void ChangeTexture();
    void setPanDown();
    void SixToolCmpt();

    void pickPancake(Vec2 point);
    void returnPancake();
    void servePancake();

    void PlateScallingEffect() { HintAnimation::setScalingEffect(*pan); }
    void smallPancakeScallingEffect() { HintAnimation::setScalingEffect(*inPan.at(served)); }

    Worktop& worktop;
    const std::function<void()> done;
    const Ptr<Sprite> pan;
    const Ptr<Sprite> plate;
    const Ptr<Sprite> heldPancake;
    const Ptr<Sprite> clock;
    const Ptr<Sprite> clockHand;
    std::array<Ptr<Sprite>, kPancakeCount> inPan;
    std::array<Ptr<Sprite>, kPancakeCount> onPlate;
    bool cooked = false;
    bool servingReady = false;
    int served = 0;  ///< They go in order, so this is also the index of the next.
};

}  // namespace lullamoor
