/*
 * Keeps the state of a scene that is played by dragging tools. Touches enter through the three
 * overrides, which hand them on by phase and by held tool to the handlers below. Those handlers
 * advance the counters, and a full counter starts the next step. The drawing itself is left to the
 * painter, a child that gets its touches from here.
 */
#pragma once

#include <optional>
#include <vector>

#include "Classes/craft/CornerRings.h"
#include "Classes/craft/PillowPainter.h"
#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/PromptGate.h"
#include "engine/ui/ProgressBar.h"

namespace lullamoor {

/// Level 12, first scene: the child cuts, irons, pins, sews, stuffs and paints the pillow she will throw.
class Pilow_Fight_View : public LevelFrame, public SceneFactories<Pilow_Fight_View> {
public:
    Pilow_Fight_View();

    // Public so that the tables in the source file, which are outside the class, can name these
    // types. They are defined there.
    struct Snip;
    struct Seam;
    struct Prompt;

private:
    // Runs from left to right and never back.
    enum class Phase { Choosing, Crafting, Painting, Finished };
    enum class Tool { None, Scissors, Iron, Pin, Needle, Cotton };

    void addFabricBoard();
    void addCutting();
    void addIroning();
    void addPins();
    void addSewing();
    void addOffcutsAndCotton();

    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;
    void pickUp(Vec2 point);
    // `which` is the index of a pin; the other callers leave it at 0.
    void takeAiming(Tool tool, int which = 0);
    void putBack();

    void chooseFabric(Vec2 point);

    void dragScissors(Vec2 point);
    void snip(const Snip& cut);
    void iron_come();

    void dragIron(Vec2 point);
    void finishIroning();

    void dragPin(Vec2 point);
    void finishPinning();

    void dragNeedle(Vec2 point);
    void sew(const Seam& seam);
    void openPainting();
    void tool_visble();

    void takeCotton(int ball, Vec2 point);
    void dragCotton(Vec2 point);
    void finishStuffing();

    void pressPanel(Vec2 point);
    void printOnPillow(const Capture& capture);
    void goToFight();

    void sound_APPRECIATION(const Prompt& voiceStep);
    void appration_sound();
    void sceesiortool_particle();

    Phase craftPhase = Phase::Choosing;
    Tool dragMode = Tool::None;
    int held = 0;  ///< Which of the pins or cotton balls.
    int cutCount = 0;
    int ironStrokes = 0;
    int pinsPlaced = 0;
    // Reaches 3 before the stuffing and 4 with the last seam.
    int edgesSewn = 0;
    int cottonCount = 0;

    // Created here and not in the constructor's body, which already speaks the first prompt
    // through this gate.
    const Ptr<PromptGate> voiceReady = add<PromptGate>(0);
    const Ptr<SelfStoppingClip> scissorSound = add<SelfStoppingClip>(0);
    const Ptr<SelfStoppingClip> ironSound = add<SelfStoppingClip>(0);
    const Ptr<SelfStoppingClip> stitchSound = add<SelfStoppingClip>(0);

    Ptr<Layer> fabricLayer;
    std::vector<Ptr<Sprite>> fabricSwatches;
    Ptr<Sprite> cloth;
    Ptr<Sprite> cutGuide;
    Ptr<CornerRings> cornerRings;
    Ptr<Sprite> stuffRing;
    Ptr<Sprite> scissors;
    Ptr<ParticleEmitter> sparkTrail;
    // Piece number n is at n - 1.
    std::array<Ptr<Sprite>, 4> cornerPieces;
    Ptr<Sprite> creasedCloth;
    Ptr<Sprite> iron;
    Ptr<Sprite> pinStand;
    std::vector<Ptr<Sprite>> pins;
    std::vector<Ptr<Sprite>> pinMarks;
    Ptr<Sprite> needle;
    std::vector<Ptr<ProgressBar>> sewingLines;
    std::vector<Ptr<Sprite>> cottonBalls;
    Ptr<PillowPainter> painter;
    Ptr<Sprite> nextButton;
};

}  // namespace lullamoor
