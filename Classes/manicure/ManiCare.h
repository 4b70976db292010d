/*
 * Declares the close-up scene that takes one hand through cleaning, filing and painting. The stage
 * is not stored as a field but follows from the shared record, so a hand that was left halfway
 * resumes where it stopped. The remaining flags only concern the current visit, touch or pick.
 */
#pragma once

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/manicure/Dropper.h"
#include "Classes/manicure/LargeHand.h"
#include "Classes/manicure/NailBrush.h"
#include "Classes/manicure/NailFile.h"
#include "Classes/manicure/NailPalette.h"
#include "Classes/manicure/ToolButton.h"

namespace lullamoor {

/// One hand from close up. Its nails are cleaned, then filed, and then painted and decorated.
class ManiCare : public LevelFrame, public SceneFactories<ManiCare> {
public:
    explicit ManiCare(Hand which = Hand::Left);

protected:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

private:
    void addToolPanel();
    void CreateScroll();
    void lightTools();

    void takeDropper(Vec2 point);
    void carryDropper(Vec2 point);
    void clean(NailSlot slot);
    void finishCleaning();

    void takeFile(Vec2 point);
    void carryFile(Vec2 point);
    void file(NailSlot slot);
    void finishFiling();

    void returnToPanel(ToolButton& button);

    void openPalette(NailPalette& palette, const char* prompt);
    void Menu_Action(const Button& item);
    void stroke(NailBrush& brush, Vec2 point);
    void rewardFirstTouch(NailSlot slot, float praiseWait);
    void scallingSettingbtn();
    void pulseBackButton();

    void ringNailsNotYet(const PerNail<bool>& done);
    void Hidehintall();
    void showCornerButtons(bool shown);
    void RandomeSound();
    void ActionFinished() { toolBusy = false; }

    // Const, yet progress is written through it, because its members are references to the
    // globals.
    const HandState state;

    // One for each nail. It rings the nail itself, or the dropper's bulb once that has snapped
    // over the nail.
    PerNail<Ptr<HintAnimation>> nailHints;
    PerNail<Ptr<ParticleEmitter>> sparkles;
    Ptr<ParticleSetup> particleLayer;
    Ptr<LargeHand> hand;
    Ptr<Sprite> backButton;

    Ptr<ToolButton> dropperButton, fileButton, polishButton, designButton;
    Ptr<Dropper> dropper;
    Ptr<NailFile> cutter;
    Ptr<NailBrush> polishBrush, designBrush;
    Ptr<Sprite> paletteFrame, paletteArea;
    Ptr<NailPalette> polishScroll, designScroll;

    // True for 2 seconds after a palette opens; ActionFinished clears it.
    bool toolBusy = false;
    // How many entries of the praise list may be drawn, from the front. It must stay between 1 and
    // 5, the length of that list.
    int praiseDivisor = 1;
    // Set for all nails by a pick, and cleared for each nail at its first contact with the brush.
    PerNail<bool> nailFreshForPick{};
    bool strokeSoundPlayed = false;
};

}  // namespace lullamoor
