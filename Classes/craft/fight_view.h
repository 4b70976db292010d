/*
 * Keeps the state of the pillow fight: one pillow, one bar and a record for each girl, which the
 * touch handlers, update() and the timed callbacks share.
 */
#pragma once

#include <array>

#include "Classes/kit/IdleExpressionCycle.h"
#include "Classes/kit/LevelFrame.h"
#include "Classes/shell/Globals.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ProgressBar.h"

namespace lullamoor {

/// Level 12, second scene: the child throws her pillow at four friends who duck behind the sofas.
class fight_view : public LevelFrame, public SceneFactories<fight_view> {
public:
    fight_view();

private:
    // Ready and Hiding alternate as she ducks and comes back. Hit can be reached from Ready alone
    // and is not left again.
    enum class State { Ready, Hiding, Hit };
    struct Girl {
        Ptr<Skeleton> figure;
        Ptr<IdleExpressionCycle> idle;
        State state = State::Ready;
    };

    void addPillow();
    void addGirls();
    void addProgressBar();

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void update() override;

    void throwAt(int girl);
    void hit(int girl);
    void finish();
    void stopTimers();

    void rand_sitexp1(int girl);
    void reset_face1(int girl);
    void ideleffect1(int girl);
    void particle_genarate1(int girl);
    void createpilow();
    void particle_charater();
    void burstFeathers(Vec2 point);
    void appration_sound();
    void redirect_level();

    Ptr<Sprite> pillow;
    Ptr<ProgressBar> progressBar;
    // Indexed from 0, and the same index selects her place and is the argument of her timers.
    std::array<Girl, kGirlCount> girls;
};

}  // namespace lullamoor
