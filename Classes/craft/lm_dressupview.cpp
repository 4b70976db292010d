/*
 * Runs the dress-up scene by passing events between the wardrobe, the girl's outfit and the design
 * popup. A chosen item goes straight to the outfit, except in the design category, where it opens
 * the popup and the outfit waits until the design is accepted. Both paths mark the category as
 * tried and end in sparkles. A check on every step completes the level once the tried flags are
 * all set, without stopping play.
 */
#include "Classes/craft/lm_dressupview.h"

#include <algorithm>
#include <utility>

#include "Classes/kit/MyEffect.h"

namespace lullamoor {
namespace {

using enum DressCategory;

// From back to front: the celebration stays behind the girl, the popup covers her and the
// wardrobe, and the sparkles come above them.
constexpr int kFeathersZ = 100;
constexpr int kWardrobeZ = 400;
constexpr int kCelebrationZ = 9990;
constexpr int kGirlZ = 100000;
constexpr int kPopupZ = 1000000;
constexpr int kSparkleZ = 10000000;

constexpr Clip kWelcome{"it's dress up time.mp3", 1.64f};
constexpr std::array kPraise{"wow .mp3",    "you are doing great .mp3", "nice .mp3",
                             "lovely .mp3", "nice choice .mp3",         "amazing .mp3",
                             "good .mp3",   "great design .mp3",        "keep doing .mp3"};

}  // namespace

// The outfit is built on the girl, so she has to be declared before it in the header. The
// wardrobe's callback uses the scene later, when an item is tapped.
lm_dressupview::lm_dressupview()
    : LevelFrame({.screenName = "LM_dressup view", .followsViewScale = false}),
      background(addBackground("dressup_Background.png")),
      girl(add<DressUpGirl>(kGirlZ, which_char, *this)),
      outfit(*girl),
      wardrobe(
          add<Wardrobe>(kWardrobeZ, [this](DressCategory category, int item) { choose(category, item); })),
      designPopup(add<DesignPopup>(kPopupZ)) {
    settingPanel->OpenSettingPanel();
    for (const DressCategory category : {Top, Pant, FullDress, Cap, Shoes, Toy}) {
        sparkles[category] =
            addStoppedEmitter(kSparkleZ, "dressup_part.plist", kDrawers[category].sparkle.point);
    }
    // A design has no emitter of its own and shares the one of the full dress.
    sparkles[Design] = sparkles[FullDress];
    add<ParticleEmitter>(kFeathersZ, "cover_feathers.plist", kFrameCentre);

    run(sequence(delay(0.5f), say(kWelcome)));
    // Sets praise_ready again every 2 seconds, so that quick tapping does not bring praise for
    // each item.
    every(2, &lm_dressupview::select_action);
    everyStep(&lm_dressupview::LEVELCOMPLETEMTH);
}

void lm_dressupview::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    girl->watchFinger();
    designPopup->fingerDown(point);
    if (designPopup->isAcceptedAt(point)) finishDesigning();
}

void lm_dressupview::touchesMoved(const Touches& touches) {
    girl->DoEyeRotation(touchPoint(touches));
    designPopup->fingersMoved(touches);
}

void lm_dressupview::touchesEnded(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    girl->StopEyeRotation();
    designPopup->fingerUp(point);
    logDebug("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
}

void lm_dressupview::choose(DressCategory category, int item) {
    audio().playEffect(kDressUpTap);
    if (category == Design) return startDesigning(item);

    // Marked before the toggle, so a category counts as tried even when toggle() returns false and
    // the sparkles are skipped.
    tried[category] = true;
    if (!outfit.toggle(category, item)) return;
    const bool alwaysAdmired = category == Top && item == 1;
    // The first top is tested first, so it is praised without using up praise_ready; for other
    // items exchange() reads the flag and clears it in one go.
    if (alwaysAdmired || std::exchange(praise_ready, false)) praiseSoon();
    show_top_part(category);
}

void lm_dressupview::startDesigning(int shape) {
    design_tag = shape;
    designPopup->setVisible(true);
    // Has to be paired with setActive(true) in finishDesigning(), or the wardrobe would stay deaf.
    wardrobe->setActive(false);
    settingPanel->SettingPenalHide();
    audio().playEffect("paint pop up window.mp3");
}

void lm_dressupview::finishDesigning() {
    tried[Design] = true;
    designPopup->setVisible(false);
    wardrobe->setActive(true);
    settingPanel->SettingPenalShow();
    audio().playEffect(kDressUpTap);

    // The shape kept since startDesigning() selects the picture from which the design is taken.
    const auto [pattern, cloth] =
        designPopup->takeDesign(formatted(kDrawers[Design].worn.picture, design_tag));
    outfit.wearDesign(design_tag, pattern, cloth);
    // Unlike a chosen item, a finished design is praised whatever praise_ready says.
    praiseSoon();
    show_top_part(Design);
}

/// Sparkles over the part of her that the category dresses.
void lm_dressupview::show_top_part(DressCategory category) {
    sparkles[category]->restart();
    audio().playEffect(kDrawers[category].sparkle.sound);
}

void lm_dressupview::praiseSoon() {
    after(0.2f, &lm_dressupview::random_sound);
}

void lm_dressupview::random_sound() {
    audio().playEffect(randomOf(kPraise));
}

void lm_dressupview::LEVELCOMPLETEMTH() {
    // The flag lets this through once, though the condition stays true on the steps that follow.
    if (!level_done && std::ranges::all_of(tried.values, std::identity{})) {
        level_done = true;
        celebrate(kCelebrationZ);
        settingPanel->OpenSettingPanel();
        settingPanel->menuItem->run(pulse(0.5f, 0.9f));
        progressionRule();
    }
    // Stands outside the condition because designing goes on after the level is done.
    designPopup->refreshOkButton();
}

}  // namespace lullamoor
