#pragma once

#include "Classes/play/CycleProgress.h"
#include "Classes/play/CycleRider.h"
#include "Classes/play/CycleTrack.h"
#include "Classes/play/RaceFrame.h"

namespace lullamoor {

/// Level 4: the joystick pedals the picked girl along a muddy road, against a girl who never stops.
class Phase4_Cycle_Race : public RaceFrame, public SceneFactories<Phase4_Cycle_Race> {
public:
    Phase4_Cycle_Race();

private:
    void addSky();
    void addJoystick();
    void addRiders();
    void StartTouch();
    void appreciation();

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void backKeyPressed() override;
    void startPedalling();
    void stopPedalling();
    void letGo();

    void startGlide();
    void stopGlide();
    void startMoveBg();
    void moveBg();
    void FolloLayer();
    void moveOtherCycle();

    void cycleAnimation() { playerBody->lookAhead(); }
    void cycleAnimation2() { opponentBody->lookAhead(); }
    void stopIdleLooks();
    void checkLead();
    void MOveAnimation1();
    void MOveAnimation2();

    void win();
    void finish(Result result);
    void compliteView();

    Ptr<CycleTrack> trackLayer;
    Ptr<CycleRider> playerBody, opponentBody;
    Ptr<CycleProgress> playerBar, opponentBar;
    Ptr<Sprite> hitMarker;
    Ptr<Sprite> joystickBall;

    float rideSpeed;
    EffectId cycleSoundId = 0;
    bool ballIsHeld = false;
    bool isPedalling = false;
    bool hasStarted = false;  ///< The opening glide to the middle of the frame is over.
    bool isFinished = false;
};

}  // namespace lullamoor
