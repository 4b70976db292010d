#pragma once

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/IdleExpressionCycle.h"
#include "Classes/kit/LevelFrame.h"
#include "Classes/manicure/HandState.h"

namespace lullamoor {

/// Level 10's hub: the girl at the manicure table, holding out both hands for the child to choose from.
class ManiCareFirst : public LevelFrame, public SceneFactories<ManiCareFirst> {
public:
    ManiCareFirst();

protected:
    void touchesBegan(const Touches& touches) override;

private:
    void seatTheGirl();
    void addSmallNails(Hand hand);
    void introduce();
    void showTheWayOut();

    void RandomExpression();
    void perform(const AnimationRun& expressions);
    void LevelCmptParty() { celebrate(9990); }

    const Ptr<IdleExpressionCycle> idleCycle = add<IdleExpressionCycle>(0);
    const Ptr<HintAnimation> leftHandHint = add<HintAnimation>(HintAnimation::kZ);
    const Ptr<HintAnimation> rightHandHint = add<HintAnimation>(HintAnimation::kZ);
    Ptr<Skeleton> girlHead;
};

}  // namespace lullamoor
