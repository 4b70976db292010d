#pragma once

#include "Classes/kit/LevelFrame.h"

namespace lullamoor {

class Worktop;
class IngredientSteps;
class BatterSteps;
class PanSteps;
class PopcornSteps;

/// The kitchen, where the child makes pancakes and popcorn. Each group of steps hands on to the next.
class PANVIEW : public LevelFrame, public SceneFactories<PANVIEW> {
public:
    PANVIEW();

private:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void nevigationmth();

    Ptr<Worktop> worktop;
    Ptr<IngredientSteps> ingredients;
    Ptr<BatterSteps> batter;
    Ptr<PanSteps> pan;
    Ptr<PopcornSteps> popcorn;
};

}  // namespace lullamoor
