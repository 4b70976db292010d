/*
 * Declares the feast scene, which combines the level frame with touch handlers and one feeding
 * method for each kind of food. Its fields hold the pictures on the table, the food in hand and
 * the progress counts that those methods share.
 */
#pragma once

#include <optional>

#include "Classes/home/Guest.h"
#include "Classes/home/PopcornBox.h"
#include "Classes/kit/LevelFrame.h"
#include "Classes/kit/ParticleSetup.h"

namespace lullamoor {

/// The feast: each of the four girls gets a pancake, three pieces of popcorn and a glass of juice.
class EatingView : public LevelFrame, public SceneFactories<EatingView> {
public:
    EatingView();

private:
    // The sprite is a plain pointer that keeps nothing alive, so a Helping must not outlast the
    // Ptr that owns its picture.
    struct Helping {
        Food food;
        Sprite* sprite;
        int index;  ///< Which pancake or glass.
    };

    struct Glass {
        Ptr<Sprite> glass;
        Ptr<Sprite> juice;
    };

    void layTable();

    void backKeyPressed() override;
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

    // The result can be empty, so test it before reading the food or the index.
    std::optional<Helping> helpingAt(Vec2 point) const;
    void putBack(const Helping& helping);
    void refuse(int seat);
    void feed(int seat);
    void feedPancake(int seat, int pancake);
    void feedPopcorn(int seat);
    void feedJuice(int seat, int glass);
    void countIfAllHaveHad(Food food);
    void pauseTouch(float seconds);

    void wakeUp();
    void slowDown();
    void RandomExpression();
    void SadFirstTime();
    void SadExp();

    void StartTouchEnable() { setTouchEnabled(true); }
    // The lock starts out false, and this puts it back to false so that a later refusal finds it
    // open.
    void ActionFinished() { refusalLock = false; }
    void RandomeVocal();
    void LevleFinishCheck();
    void LevelNevigation() { returnToLevelMap(); }

    // A const pointer, so it has to be set while the scene is being constructed.
    const Ptr<ParticleSetup> sparkles;
    PopcornBox popcornBox;
    std::vector<Guest> guests;
    std::array<Glass, kSeatCount> glasses;
    std::array<Ptr<Sprite>, kSeatCount> pancakes;  ///< From the top of the stack.
    Ptr<Sprite> plate;
    Ptr<Sprite> heldPiece;
    std::optional<Helping> held;
    int pancakesEaten = 0;
    int groupsDone = 0;
    bool refusalLock = false;
};

}  // namespace lullamoor
