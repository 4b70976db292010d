/*
 * Holds the state of the popping game: the timers and taps declared here meet in the popped count
 * and the two praise flags.
 */
#pragma once

#include <vector>

#include "Classes/kit/LevelFrame.h"

namespace lullamoor {

/// Level 1: balloons rise through the room, and ten of them have to be popped.
class lm_balloonview : public LevelFrame, public SceneFactories<lm_balloonview> {
public:
    lm_balloonview();

private:
    // The burst name points to a string literal, so nothing has to free it.
    struct Balloon {
        Ptr<Sprite> picture;
        const char* burst;
    };

    void addCounter();
    void addBalloons();

    void balloon_action();
    void touchesBegan(const Touches& touches) override;
    void pop(const Balloon& balloon, Vec2 point);
    void balloon_particle_action(const Balloon& balloon, Vec2 point);
    void complete(const Balloon& last);

    void starttouch();
    void start_other_sound() { praiseAllowed = true; }
    void random_sound();
    void set_vocal_action() { voiceFree = true; }
    void next_action() { returnToLevelMap(); }

    std::vector<Balloon> balloons;
    Ptr<Sprite> dart, countDigit, countZero;
    int popped = 0;
    // Set by the first tick of a repeating five-second timer and never cleared.
    bool praiseAllowed = false;
    bool voiceFree = true;
};

}  // namespace lullamoor
