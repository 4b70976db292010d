/*
 * Declares the node that owns the mixing bowl and the utensils for filling it, and that reports
 * through one callback when the egg is in. Its pick, return and finish methods come in groups, one
 * for each ingredient, and share the worktop.
 */
#pragma once

#include "Classes/home/MixingBowl.h"

namespace lullamoor {

/// Milk, two spoons of flour and an egg go into the bowl.
class IngredientSteps : public Node {
public:
    IngredientSteps(Worktop& sharedWorktop, std::function<void()> whenDone);

    // The bowl belongs to this node, so the reference is good only while the node lives.
    MixingBowl& mixingBowl() { return bowl; }
    void touch(Vec2 point);

private:
    void pickJug();
    void returnJug();
    void pourMilk();
    void FirstToolCmpt();

    void pickSpoon();
    void returnSpoon();
    void tipFirstScoop();
    void tipSecondScoop();
    void tipFlour();
    void SecondToolCmpt();

    void pickEgg();
    void returnEgg();
    void placeEgg();
    void crackEgg();

    void FirsttoolScalling_Effect() { HintAnimation::setScalingEffect(*jug); }
    void SecondtoolScalling_Effect() { HintAnimation::setScalingEffect(*spoon); }
    void ThirdtoolScalling_Effect() { HintAnimation::setScalingEffect(*egg); }
    void SpoonZorder();

    // Held by reference, so the worktop must outlive this node. It is declared before the bowl and
    // sprites because their initialisers use it.
    Worktop& worktop;
    const std::function<void()> done;
    MixingBowl bowl;
    const Ptr<Sprite> jug;
    const Ptr<Sprite> milkStream;
    const Ptr<Sprite> flourBowlFront;
    const Ptr<Sprite> flourBowlBack;
    const Ptr<Sprite> spoon;
    const Ptr<Sprite> flourOnSpoon;
    const Ptr<Sprite> spoonProbe;
    const Ptr<Sprite> flourHeap;
    const Ptr<Sprite> egg;
    const Ptr<Sprite> eggWhite;
    bool spoonReady = false;
    bool eggReady = false;
    // Flour tipped so far, 0 to 2; while below 2 it is also the index of the next scoop.
    int scoops = 0;
};

}  // namespace lullamoor
