#pragma once

#include "Classes/home/MixingBowl.h"
#include "Classes/home/PanSteps.h"

namespace lullamoor {

/// The blender makes batter of what is in the bowl, and the batter is poured into the pan.
class BatterSteps : public Node {
public:
    BatterSteps(Worktop& sharedWorktop, MixingBowl& mixingBowl, PanSteps& panSteps);

    /// The ingredients are in: the blender can be taken.
    void ThreeToolCmpt();
    void touch(Vec2 point);

private:
    void pickBlender(Vec2 point);
    void showBlenderAtWork(bool atWork);
    void placeBlender();
    void switchOn();
    void GranderFinished();
    void switchOff();
    void FourToolCmpt();

    void pickBowl();
    void returnBowl();
    void pourBatter();

    void FirstBowlScalling_Effect() { bowl.pulse(); }
    void SecondBowlScalling_Effect() { HintAnimation::setScalingEffect(*batterBowl); }

    Worktop& worktop;
    MixingBowl& bowl;
    PanSteps& pan;
    const Ptr<Sprite> smallGrinder;  ///< The blender as it looks from afar, on the back counter.
    const Ptr<Sprite> blender;
    const Ptr<Sprite> switchFace;
    const Ptr<Sprite> blades;
    const Ptr<Sprite> switchArea;
    const Ptr<Sprite> pouringBowl;
    const Ptr<Sprite> batterLeft;
    const Ptr<Sprite> batterStream;
    const Ptr<Sprite> batterBowl;
    bool smallGrinderReady = false;
    bool batterBowlReady = false;
};

}  // namespace lullamoor
