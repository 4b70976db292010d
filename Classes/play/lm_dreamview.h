#pragma once

#include <array>
#include <vector>

#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/PromptGate.h"
#include "Classes/play/DreamPopup.h"

namespace lullamoor {

/// Level 5: the four girls dream in turn, and the child puts each dream together on its shadow.
class lm_dreamview : public LevelFrame, public SceneFactories<lm_dreamview> {
public:
    lm_dreamview();

private:
    struct Sleeper {
        Ptr<Sprite> face, memoryBubble, finishedObject;
        Ptr<ParticleEmitter> snoring;
    };

    void addBubbles();
    void addBeds();

    void showdream();
    void remember(int finishedSlot);
    void stir();
    void bringBubble();
    void fallAsleep();

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches&) override { popup->letGo(); }
    bool isOnDream(Vec2 point) const;
    void openPopup();
    void closePopup();
    void completePuzzle();

    void ShowParticle(Vec2 point, float wait);
    void ShowToolCompleteParticle();
    void Show_PuzzleParticle(Vec2 point, float wait);
    void Show_PuzzleCompleteParticle();
    void vocal_select();

    void sleeptime();
    void next_action();

    const Ptr<PromptGate> promptGate = add<PromptGate>(0, 1.7f);
    std::array<Sleeper, kGirlCount> sleepers;  ///< In the order in which they dream.
    Ptr<Sprite> dreamBubble, dreamPicture;
    Ptr<ParticleEmitter> starBurst, partBurst;
    Ptr<DreamPopup> popup;
    Vec2 starPoint{0, 0}, partBurstPoint{0, 0};
    std::vector<int> dreamt;  ///< The object of each dream so far.
    int slot = 0;             ///< Who is dreaming; past the last girl once all have.
};

}  // namespace lullamoor
