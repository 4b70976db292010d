#pragma once

#include "Classes/kit/SceneFrame.h"

namespace lullamoor {

/// The level map: a strip of twelve buttons, unlocked one after another. Every level returns here.
class Levelscreen : public SceneFrame, public SceneFactories<Levelscreen> {
public:
    Levelscreen();

private:
    void addBackButton();
    void addLevelButtons();

    void Selection(const Button& button);
    void level_select();
    void BackMethod();
    void backKeyPressed() override;
    void setTouchON() { ready = true; }
    void Button_Effects();

    const int unlocked;
    int selectedLevel = 0;
    bool ready = false;
    bool busy = false;
    Ptr<ParticleEmitter> pillowBurst;
    Ptr<Button> backButton;
    Ptr<Menu> backMenu;
};

}  // namespace lullamoor
