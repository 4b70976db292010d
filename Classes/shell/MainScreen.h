/*
 * Keeps the title scene's nodes and the state that its timers switch. Each ready flag is cleared
 * by its own press handler and set again by a timer callback, while touch_enable opens the screen
 * as a whole. A button answers only when both allow it.
 */
#pragma once

#include "Classes/kit/SceneFrame.h"
#include "engine/skeleton/Skeleton.h"

namespace lullamoor {

/// The title screen: two girls, pillows to poke, the music switch and the Play button.
class MainScreen : public SceneFrame, public SceneFactories<MainScreen> {
public:
    MainScreen();

private:
    // Picture and puff are kept together because a touch on the one restarts the other.
    struct Pillow {
        Ptr<Sprite> picture;
        Ptr<ParticleEmitter> puff;
    };

    Ptr<Skeleton> addGirl(const char* json, const char* atlas, Vec2 position);
    void addProps();
    void addTitleAndButtons();

    void touchesBegan(const Touches& touches) override;
    void backKeyPressed() override;
    void pressPlay();
    void pressSound();
    void pressTitle();
    void sound_action();
    void next_action() { returnToLevelMap(); }

    void touch_enable() { setTouchEnabled(true); }
    void active() { playReady = true; }
    void title_active() { titleReady = true; }
    void sound_active() { soundReady = true; }
    void Button_Effects();
    void random_animation_left();
    void random_animation_right();

    Ptr<Skeleton> leftGirl, rightGirl;
    Pillow leftPillow, rightPillow, bigPillow;
    Ptr<Sprite> title, playButton, soundButton, cookies;
    Ptr<ParticleEmitter> playPuff, soundParticle;
    bool playReady = true;
    bool titleReady = true;
    bool soundReady = true;
};

}  // namespace lullamoor
