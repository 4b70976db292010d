/*
 * Declares a level screen built around one brush and an array of sleepers, each with her own
 * sprites and done flag. The touch handlers share the brush flag and the index of the current
 * girl. That index ties the array to the face board, whose closing step receives the painted
 * sprite.
 */
#pragma once

#include <array>

#include "Classes/home/FaceBoard.h"
#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/PromptGate.h"

namespace lullamoor {

/// The second half of level 7: four girls lie asleep, and a brush dragged onto one opens her face for
/// painting.
class Face_Paint_View : public LevelFrame, public SceneFactories<Face_Paint_View> {
public:
    Face_Paint_View();

private:
    enum class Prompt { Welcome, PaintTheFace };

    struct Sleeper {
        Ptr<Sprite> face, paintedFace, blanket, ring;
        bool girlDone = false;
    };

    void addSleepers();
    void addBrushStand();

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    Touches inOwnSpace(Touches touches) const;

    void pickUpBrush();
    void dragBrush(Vec2 point);
    void releaseBrush();
    void sendBrushHome();
    void set_order();
    void hideRings();

    void openBoard(int girl);
    void boardClosed(const Ptr<Sprite>& paintedFace);
    void layOnPillow(const Ptr<Sprite>& paintedFace);
    void complete();
    void completion_particle() { celebrate(5); }

    void sound_APPRECIATION(Prompt promptStep);
    void appration_sound();

    // Built by its initialiser, so the gate already exists when the constructor body starts, and
    // the const pointer stays on it for the life of the screen.
    const Ptr<PromptGate> promptGate = add<PromptGate>(0);
    std::array<Sleeper, kGirlCount> sleepers;
    Ptr<Sprite> faceBrush, tipNode;
    Ptr<FaceBoard> boardLayer;

    int currentGirl = 0;  ///< An index into `sleepers`.
    bool brushInHand = false;
    bool levelRecorded = false;
};

}  // namespace lullamoor
