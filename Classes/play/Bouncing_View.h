/*
 * Keeps the state of both beds in one array, so that a single set of methods serves either girl
 * and a Side tells them apart. Touches lead to jump, and the rest of a bed's round runs from
 * timers that carry the Side along.
 */
#pragma once

#include <array>

#include "Classes/kit/IdleExpressionCycle.h"
#include "Classes/kit/LevelFrame.h"
#include "engine/ui/ProgressBar.h"

namespace lullamoor {

/// Level 2: the two picked girls bounce on their beds, five times each.
class Bouncing_View : public LevelFrame, public SceneFactories<Bouncing_View> {
public:
    Bouncing_View();

private:
    // The values index `beds` and the layout table, so they have to start at 0.
    enum Side { Left, Right };
    static constexpr std::array kSides{Left, Right};

    struct Bed {
        Ptr<Sprite> sheet, pillow, button;
        Ptr<ProgressBar> bar;
        Ptr<Skeleton> girl;
        Ptr<IdleExpressionCycle> idle;
        // Held from the touch until resume_Tap.
        bool jumpLock = false;

        bool isFinished() const;
        bool takesTouchAt(Vec2 point) const { return !isFinished() && button->boundingBox().contains(point); }
    };

    void addBed(Side side);
    void addControls(Side side);
    void addGirl(Side side, int number);
    void sound_APPRECIATION();

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void jump(Side side);
    void fillBar(ProgressBar& bar);

    void idel_effect(Side side);
    void resume_Tap(Side side) { beds[side].jumpLock = false; }
    void char_legparticle(Side side);
    void appration_sound();
    void complete_view();
    void rediredct_level();

    std::array<Bed, 2> beds;
};

}  // namespace lullamoor
