#pragma once

#include "Classes/play/JumpingCourse.h"
#include "Classes/play/RaceFrame.h"
#include "engine/skeleton/Skeleton.h"

namespace lullamoor {

/// Level 9: a sack race into the distance. Each tap is a jump, and the other girl hops on by herself.
class Phase9_Jumping : public RaceFrame, public SceneFactories<Phase9_Jumping> {
public:
    Phase9_Jumping();

private:
    void TouchStart() { setTouchEnabled(true); }

    void StartingComputerChar();
    void jumpCharacter1();
    void Jumpsnd() { jumpSoundLock = false; }

    void touchesBegan(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void jump();
    void catchUp();
    void IdelAnimation() { playerGirl->queue("Ideal"); }

    void encourage();
    void RandomeSoundJUMP();
    void StartApriciacan() { promptLock = false; }

    void WININGCHECK();
    void lose();
    void endRace(const char* lastMove);
    void LevelComplete();
    void navigation() { returnToLevelMap(); }

    Ptr<JumpingCourse> course;
    Ptr<Layer> opponentLayer;  ///< Pushed back by the child's jumps while the opponent hops on inside it.
    Ptr<Skeleton> playerGirl, opponentGirl;
    Ptr<Sprite> playerProxy, opponentProxy;  ///< What the finish line has to reach.
    Ptr<Sprite> jumpButton;

    float opponentScale;  ///< The further ahead, the smaller.
    int playerJumps = 0;
    int opponentJumps = 0;
    int promptRange = 0;  ///< How many of the encouragements are drawn from.
    bool jumpSoundLock = false;
    bool promptLock = false;
};

}  // namespace lullamoor
