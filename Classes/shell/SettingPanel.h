#pragma once

#include <array>

#include "Classes/kit/Engine.h"
#include "engine/bridge/MessageBridge.h"

namespace lullamoor {

/// The gear in the corner of every level, which slides out a way back to the map and the music switch.
class SettingPanel : public Layer {
public:
    SettingPanel();

    void OpenSettingPanel();

    /// Out of sight and out of reach, and back again. An open panel stays open.
    void SettingPenalHide();
    void SettingPenalShow();

    /// For good.
    void DisabledAll();

    const Ptr<Button> settingItem;
    const Ptr<Button> menuItem;  ///< Back to the map. Scenes make it pulse when it is the way on.
    const Ptr<Button> soundItem;

private:
    Ptr<Button> makeButton(const char* picture, int tag);
    Ptr<Menu> addMenuFor(const Ptr<Button>& button);
    std::array<Button*, 2> slidingButtons() const { return {menuItem.get(), soundItem.get()}; }

    void ActionOnSettingPanel(Button& button);
    void open(float gap);
    void close();
    void leave();
    void toggleMusic();
    void click();
    void showMusicState();
    void placeButtons(bool visible, float x);

    void EnabledPanel();
    void DisabledPanel();
    static void Jelly_Effect(Button& button);
    void Transition();
    void ChangeLabelSelector2();

    const Ptr<Menu> backMenu;
    const Ptr<Menu> soundMenu;
    const Ptr<Menu> gearMenu;
    EffectId clickSound = 0;
    bool opened = false;
    MessageBridge::Registration resumeHandler;
};

}  // namespace lullamoor
