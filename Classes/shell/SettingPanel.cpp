/*
 * Runs the panel of gear, map button and music switch. Button taps arrive in ActionOnSettingPanel
 * and are sorted by tag. Opening slides the two lower buttons out and lets them take touches only
 * when the slide is over; closing takes the touches away at once. Each button has a menu of its
 * own, so that the gear can stay live while the others are off. The music switch shares the global
 * Music with the title screen.
 */
#include "Classes/shell/SettingPanel.h"

#include "Classes/shell/GameApp.h"
#include "Classes/shell/Levelscreen.h"
#include "Classes/shell/Progress.h"

namespace lullamoor {
namespace {

enum Tag { kGear = 1000, kBackToMap, kMusic };

constexpr Vec2 kMenuPoint{760, 0};
constexpr Vec2 kGearPoint{199, 711};
constexpr float kHiddenX = 3000;
constexpr float kSlideTime = 1;
constexpr float kGapAfterTap = 10;
constexpr const char* kMessageGroup = "HelloWorldSelectors";

}  // namespace

// Members are initialised in the order of their declaration, where the buttons precede the menus;
// addMenuFor needs its button to exist.
SettingPanel::SettingPanel()
    : settingItem(makeButton("setting.png", kGear)),
      menuItem(makeButton("menu.png", kBackToMap)),
      soundItem(makeButton("sound-on.png", kMusic)),
      backMenu(addMenuFor(menuItem)),
      soundMenu(addMenuFor(soundItem)),
      gearMenu(addMenuFor(settingItem)) {
    // Drops what an earlier panel may have registered under this name, so that one resume message
    // is answered by this panel alone.
    messageBridge().removeGroup(kMessageGroup);
    resumeHandler = messageBridge().addHandler(kMessageGroup, "ChangeLabelSelector2", *this,
                                               [this](const std::string&) { ChangeLabelSelector2(); });
    showMusicState();
    DisabledPanel();
}

void SettingPanel::OpenSettingPanel() {
    open(0);
}

void SettingPanel::SettingPenalHide() {
    placeButtons(false, kHiddenX);
}

void SettingPanel::SettingPenalShow() {
    placeButtons(true, kGearPoint.x);
}

void SettingPanel::DisabledAll() {
    DisabledPanel();
    gearMenu->setTouchEnabled(false);
}

Ptr<Button> SettingPanel::makeButton(const char* picture, int tag) {
    auto button =
        std::make_shared<Button>(picture, tag, [this](Button& fired) { ActionOnSettingPanel(fired); });
    button->setPosition(kGearPoint);
    return button;
}

Ptr<Menu> SettingPanel::addMenuFor(const Ptr<Button>& button) {
    auto menu = add<Menu>(0, Menu::Buttons{button});
    menu->setPosition(kMenuPoint);
    return menu;
}

void SettingPanel::ActionOnSettingPanel(Button& button) {
    Jelly_Effect(button);
    switch (button.tag()) {
        case kGear: return opened ? close() : open(kGapAfterTap);
        case kBackToMap: return leave();
        case kMusic: return toggleMusic();
    }
}

void SettingPanel::open(float gap) {
    click();
    opened = true;
    DisabledPanel();
    // Clears a timer left by an earlier opening, which would switch the buttons on in the middle
    // of this slide.
    cancel(&SettingPanel::EnabledPanel);
    after(kSlideTime, &SettingPanel::EnabledPanel);

    float row = 0;
    for (Button* button : slidingButtons()) {
        // Counted from the gear: with buttons 60 high and a gap of 10, the drops are 70 and 140,
        // so the rows end at 641 and 571.
        const float drop = ++row * (button->boundingBox().height + gap);
        button->stopAllActions();
        button->run(moveTo(kSlideTime, kGearPoint - Vec2{0, drop}));
    }
}

void SettingPanel::close() {
    // Without this, closing within a second of opening would let the timer make the tucked-away
    // buttons live again.
    cancel(&SettingPanel::EnabledPanel);
    click();
    opened = false;
    DisabledPanel();
    for (Button* button : slidingButtons()) {
        button->stopAllActions();
        button->run(moveTo(kSlideTime, kGearPoint));
    }
}

void SettingPanel::leave() {
    audio().stopAllEffects();
    audio().playEffect("Other button.mp3");
    DisabledPanel();
    after(0.3f, &SettingPanel::Transition);
}

void SettingPanel::toggleMusic() {
    click();
    Music = Music == 1 ? 0 : 1;
    audio().setMusicVolume(Music == 1 ? kMusicVolume : 0);
    if (Music == 1) audio().setEffectsVolume(5);
    showMusicState();
}

void SettingPanel::click() {
    audio().stopEffect(clickSound);
    clickSound = audio().playEffect("Other button.mp3");
}

void SettingPanel::showMusicState() {
    const char* picture = Music == 1 ? "sound-on.png" : "sound-off.png";
    soundItem->setPictures(picture, picture);
}

void SettingPanel::placeButtons(bool visible, float x) {
    // Only x changes, so the rows of an open panel keep their heights and return where they were.
    for (const auto& button : {settingItem, menuItem, soundItem}) {
        button->setVisible(visible);
        button->setX(x);
    }
}

void SettingPanel::EnabledPanel() {
    backMenu->setTouchEnabled(true);
    soundMenu->setTouchEnabled(true);
}

void SettingPanel::DisabledPanel() {
    backMenu->setTouchEnabled(false);
    soundMenu->setTouchEnabled(false);
}

void SettingPanel::Jelly_Effect(Button& button) {
    button.run(sequence(scaleTo(0.1f, {1.1f, 0.9f}), scaleTo(0.1f, {0.9f, 1.1f}), scaleTo(0.1f, 1)));
}

void SettingPanel::Transition() {
    // The manicure salon has no ending of its own: leaving it with both hands done is what records it.
    if (bothHandsComplete()) progressionRule();
    // Comes after the record, because the map reads the unlocked level and Running_View while it
    // is built.
    director().replaceScene(Levelscreen::scene());
}

void SettingPanel::ChangeLabelSelector2() {
    parent()->resume();
    audio().resumeAllEffects();
    for (const auto& sibling : parent()->children()) sibling->resume();
}

}  // namespace lullamoor
