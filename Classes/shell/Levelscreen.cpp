/*
 * Builds the level map, takes one choice and swaps in that level's first scene. The buttons report
 * to Selection, which accepts a tap only when the three-second wait is over, nothing is chosen yet
 * and the level is open; level_select follows a second later. Which levels are open is read once,
 * at construction, so progress must be recorded before the map is built. Running_View carries the
 * choice on to the level and decides the page shown on return.
 */
#include "Classes/shell/Levelscreen.h"

#include "Classes/craft/INVITEVIEW.h"
#include "Classes/craft/Pilow_Fight_View.h"
#include "Classes/home/PANVIEW.h"
#include "Classes/home/Trash_View.h"
#include "Classes/kit/MyEffect.h"
#include "Classes/kit/demoClass.h"
#include "Classes/manicure/ManiCareFirst.h"
#include "Classes/play/Candy_Hunt_View.h"
#include "Classes/play/lm_balloonview.h"
#include "Classes/play/lm_dreamview.h"
#include "Classes/shell/Character_Selection1.h"
#include "Classes/shell/Character_Selection2.h"
#include "Classes/shell/MainScreen.h"
#include "Classes/shell/Progress.h"
#include "Classes/shell/ScrollLayer.h"

namespace lullamoor {
namespace {

// Indexed by level less one, so the order must match the button tags: level 4 takes entry 3.
// Levels 4, 6 and 9 start from the same scene.
constexpr std::array<Ptr<Scene> (*)(), kLevelCount> kFirstScenes{
    lm_balloonview::scene,        // 1: balloons
    Character_Selection2::scene,  // 2: bed bouncing
    Candy_Hunt_View::scene,       // 3: candy hunt
    Character_Selection1::scene,  // 4: cycle race
    lm_dreamview::scene,          // 5: dream matching
    Character_Selection1::scene,  // 6: dress-up
    Trash_View::scene,            // 7: room clean-up and face painting
    INVITEVIEW::scene,            // 8: invitation card
    Character_Selection1::scene,  // 9: jumping race
    ManiCareFirst::scene,         // 10: manicure
    PANVIEW::scene,               // 11: kitchen and eating
    Pilow_Fight_View::scene,      // 12: pillow making and pillow fight
};

constexpr int kLockedOpacity = 125;
constexpr Vec2 kBackPoint{63, 703};
constexpr Rect kStripTouchArea{10, 80, 1024, 500};

}  // namespace

Levelscreen::Levelscreen() : SceneFrame({"LM_Level screen"}), unlocked(unlockedLevel()) {
    audio().stopAllEffects();
    demoClass::ZemPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
    after(3, &Levelscreen::setTouchON);
    resetManicure();

    addBackground("levelscreen_bg.png");
    addBackground("P1_ZV_Transaprant_Image.png");
    addFallingFeathers();
    pillowBurst = addStoppedEmitter(1000000, "pillow.plist", {517, 400});
    pillowBurst->setScale(1.5f);
    addBackButton();
    addLevelButtons();
    every(3, &Levelscreen::Button_Effects);
}

void Levelscreen::addBackButton() {
    backButton = std::make_shared<Button>("levelscreen_back.png", 200, [this](Button&) { BackMethod(); });
    backMenu = add<Menu>(100, Menu::Buttons{backButton});
    // Starts out of the frame at (63, -297), waits a second and bounces to its place.
    backMenu->setPosition(kBackPoint - Vec2{0, 1000});
    backMenu->run(sequence(delay(1), bounceOut(moveTo(1, kBackPoint))));
}

void Levelscreen::addLevelButtons() {
    Menu::Buttons buttons;
    for (int level = 1; level <= kLevelCount; ++level) {
        buttons.push_back(std::make_shared<Button>(formatted("levelscreen_level%d.png", level), level,
                                                   [this](Button& button) { Selection(button); }));
        // Dimming is only for show: the button still fires, and Selection turns it away by its
        // tag.
        if (level > unlocked) buttons.back()->setOpacity(kLockedOpacity);
    }
    const auto strip = add<ScrollLayer>(30, buttons, kStripTouchArea);
    // ScrollLayer's constructor reads the flag too, so it is set only after the strip exists. On
    // the first visit it is still 0, and the opening sweep runs without a page move against it.
    if (isScrollLayerFirstTime == 1) strip->moveToPage(Running_View);
    isScrollLayerFirstTime = 1;
}

void Levelscreen::Selection(const Button& button) {
    if (!ready || busy || button.tag() > unlocked) return;
    busy = true;
    backMenu->setTouchEnabled(false);
    pillowBurst->restart();
    audio().playEffect("particle.mp3");
    audio().playEffect("Other button.mp3");
    selectedLevel = button.tag();
    after(1, &Levelscreen::level_select);
    logDebug("You Are in Level %d", selectedLevel);
}

void Levelscreen::level_select() {
    demoClass::ZemPromotion_HideMoreButton();
    pillowBurst->restart();
    // Set before the factory runs, so that the new scene already finds the chosen level here while
    // it is being built.
    Running_View = selectedLevel;
    director().replaceScene(kFirstScenes.at(selectedLevel - 1)());
}

void Levelscreen::BackMethod() {
    audio().playEffect("Other button.mp3");
    director().replaceScene(MainScreen::scene());
}

void Levelscreen::backKeyPressed() {
    director().replaceScene(MainScreen::scene());
    setBackKeyEnabled(false);
}

void Levelscreen::Button_Effects() {
    backButton->run(nudge(oneIn(3) ? 0.4f : 0.2f));
}

}  // namespace lullamoor
