/*
 * Runs the first part of the recipe as a chain of timed steps: milk, two scoops of flour, then the
 * egg. A touch picks up a utensil and hands the worktop two callbacks, one for reaching the target
 * and one for going back home. The first kind changes the bowl and schedules the next step; the
 * second restores the utensil and its hint. Progress is kept partly in sprite opacity and partly
 * in the two ready flags and the scoop count. Delays, sounds and touch pauses are tuned to each
 * other, so a change to one usually affects its neighbours.
 */
#include "Classes/home/IngredientSteps.h"

namespace lullamoor {
namespace {

using namespace stepOpacity;

constexpr Vec2 kJugHome{248, 213};
constexpr Vec2 kSpoonHome{290, 170};
// Added to the scoop's target, so that the spoon hangs up and to the right of the heap it makes.
constexpr Vec2 kSpoonOverHeap{45, 75};
constexpr Vec2 kEggHome{230, 180};
constexpr Vec2 kBowlSparkle{603, 178};

constexpr Worktop::Route kJugRoute{.grip{0, 100}, .ring{629, 329}, .target{693, 359}};
constexpr Worktop::Route kEggRoute{.grip{0, 80}, .ring{590, 369}, .target{623, 303}};
// Indexed by `scoops`: the first heap goes to x 585, the second to x 654.
constexpr std::array<Worktop::Route, 2> kScoopRoutes{{
    {.grip{-55, -55}, .ring{585, 233}, .target{585, 233}, .probeGrip{-100, -100}},
    {.grip{-55, -55}, .ring{654, 233}, .target{654, 233}, .probeGrip{-100, -100}},
}};

constexpr const char* kSpoonful = "PANCAKE_Flore_Bowl_on-spoon.png";

}  // namespace

// The bowl, utensils and flour start with a place on the shared worktop; those with a negative x
// wait off the left side until their step slides them in.
IngredientSteps::IngredientSteps(Worktop& sharedWorktop, std::function<void()> whenDone)
    : worktop(sharedWorktop),
      done(std::move(whenDone)),
      bowl(worktop),
      jug(worktop.place(2, "PANCAKE_milk.png", {-548, 213})),
      milkStream(worktop.placeShrunk(101, "PANCAKE_MilkInBowl_Ani_1.png", {662, 460})),
      flourBowlFront(worktop.place(5, "PANCAKE_Flore_Bowl_frist-part.png", {-330, 121})),
      flourBowlBack(worktop.place(1, "PANCAKE_Flore_Bowl_back-part.png", {-330, 121})),
      spoon(worktop.place(1, "PANCAKE_Flore_Bowl_spoon.png", {-390, 170})),
      flourOnSpoon(spoon->add<Sprite>(1, kSpoonful, Vec2{23, 25})),
      spoonProbe(worktop.placeHidden(-100, kSpoonful, kSpoonHome)),
      flourHeap(worktop.place(2, "PANCAKE_Flore_Bowl_powder.png", {-330, 150})),
      egg(worktop.place(1, "PANCAKE_Egg_Anim_New_1.png", {-330, 180})),
      eggWhite(worktop.place(25, "PANCAKE_Egg_Anim_inner-part.png", {610, 470})) {
    milkStream->setAnchor({1, 1});
    flourOnSpoon->setVisible(false);
    eggWhite->setAnchor({0.5f, 1});
    // With the anchor at the top and no height, the egg white later grows downwards out of the
    // shell.
    eggWhite->setScale({1, 0});

    jug->run(sequence(delay(0.5f), slideIn(kJugHome)));
    after(1.5f, &IngredientSteps::FirsttoolScalling_Effect);
}

// Opacity doubles as the state of the jug and egg: kFresh can be picked up, kPlaced has reached
// its target, and kDone no longer reacts. The spoon is used twice, so it relies on `spoonReady`
// instead.
void IngredientSteps::touch(Vec2 point) {
    if (isTouchedAt(kFresh, *jug, point)) pickJug();
    if (spoonReady && spoon->boundingBox().contains(point)) pickSpoon();
    if (eggReady && isTouchedAt(kFresh, *egg, point)) pickEgg();
    if (isTouchedAt(kPlaced, *egg, point)) crackEgg();
}

// Serves both utensils, so it can run after either one. It undoes the carried depth that picking
// set.
void IngredientSteps::SpoonZorder() {
    jug->setZ(1);
    spoon->setZ(1);
}

// The milk.

void IngredientSteps::pickJug() {
    HintAnimation::StopScalingEffect(*jug);
    jug->setZ(Worktop::kCarriedZ);
    worktop.pick({jug.get(), kJugRoute, [this] { pourMilk(); }, [this] { returnJug(); }});
}

// The depth is reset shortly after the jug is sent back, and the hint waits for the full return
// time so that it does not start during the flight.
void IngredientSteps::returnJug() {
    worktop.sendBack(*jug, kJugHome, backIn);
    after(0.45f, &IngredientSteps::SpoonZorder);
    after(Worktop::kReturnTime, &IngredientSteps::FirsttoolScalling_Effect);
}

// Everything here starts at once and is spaced by delays: the jug tips after 0.5 s, the stream
// appears at 0.7 s, the milk in the bowl follows at 1.5 s and the flour step begins at 2.5 s. The
// new opacity keeps the jug from being picked again.
void IngredientSteps::pourMilk() {
    jug->setOpacity(kPlaced);
    jug->setPosition({750, 415});
    jug->run(sequence(delay(0.5f), animate({"PANCAKE_milk.png", "PANCAKE_milk2.png"}, 0.2f), delay(1.17f),
                      scaleTo(0.5f, 0)));
    const Action flow = animate(
        {"PANCAKE_MilkInBowl_Ani_2.png", "PANCAKE_MilkInBowl_Ani_3.png", "PANCAKE_MilkInBowl_Ani_4.png"},
        0.3f);
    milkStream->run(sequence(delay(0.7f), scaleTo(0.2f, 1), flow, scaleTo(0, 0)));
    bowl.addMilk(1.5f);

    worktop.play({"milk pour1.mp3", 0.8f}, 1.3f);
    worktop.sparkleAt(kBowlSparkle, 2.2f);
    worktop.play({"add some powder .mp3", 1.43f}, 3);
    after(2.5f, &IngredientSteps::FirstToolCmpt);
}

// The flour.

void IngredientSteps::FirstToolCmpt() {
    const auto bringIn = [](Sprite& thing, Vec2 goal) { thing.run(sequence(delay(1), slideIn(goal))); };
    bringIn(*flourBowlBack, {230, 131});
    bringIn(*flourBowlFront, {230, 131});
    bringIn(*flourHeap, {230, 160});
    bringIn(*spoon, {290, 180});
    after(2, &IngredientSteps::SecondtoolScalling_Effect);
    worktop.pauseTouch(2);
    spoonReady = true;
}

// The count only rises when flour is tipped, so the route chosen here and the callback run later
// agree on which scoop this is. A spoon that goes home empty-handed repeats the same scoop.
void IngredientSteps::pickSpoon() {
    HintAnimation::StopScalingEffect(*spoon);
    spoon->setZ(Worktop::kCarriedZ);
    flourOnSpoon->setVisible(true);
    worktop.pick(
        {spoon.get(), kScoopRoutes.at(scoops), [this] { scoops == 0 ? tipFirstScoop() : tipSecondScoop(); },
         [this] { returnSpoon(); }, spoonProbe.get()},
        "scoop.mp3");
}

void IngredientSteps::returnSpoon() {
    worktop.sendBack(*spoon, kSpoonHome);
    after(0.45f, &IngredientSteps::SpoonZorder);
    after(Worktop::kReturnTime, &IngredientSteps::SecondtoolScalling_Effect);
}

// The count must rise last, because the position still needs the old value. For the first scoop
// the spoon goes to {585, 233} + {45, 75} = {630, 308}, and the bowl receives index 0.
void IngredientSteps::tipFlour() {
    worktop.play({"powder pour.mp3", 0.5f}, 0.18f);
    spoon->setPosition(kScoopRoutes.at(scoops).target + kSpoonOverHeap);
    flourOnSpoon->setVisible(false);
    bowl.addFlour(scoops++);
}

// The spoon is home after 1 + 0.5 s. The hint and the return of touch are set for that same
// moment, and the depth drops just before it.
void IngredientSteps::tipFirstScoop() {
    tipFlour();
    spoon->run(sequence(delay(1), moveTo(0.5f, kSpoonHome)));
    after(1.45f, &IngredientSteps::SpoonZorder);
    after(1.5f, &IngredientSteps::SecondtoolScalling_Effect);
    worktop.pauseTouch(1.5f);
}

void IngredientSteps::tipSecondScoop() {
    tipFlour();
    // Must be cleared here: the count is now 2, and another pick would ask `kScoopRoutes` for an
    // entry it does not have, which throws.
    spoonReady = false;
    spoon->run(sequence(delay(0.5f), scaleTo(0.5f, 0)));
    for (const auto& part : {flourBowlBack, flourBowlFront, flourHeap}) part->setVisible(false);

    worktop.pauseTouch(1.6f);
    worktop.sparkleAt(kBowlSparkle, 0.5f);
    worktop.play({"add an egg.mp3", 1.17f}, 1);
    after(1, &IngredientSteps::SecondToolCmpt);
}

// The egg.

void IngredientSteps::SecondToolCmpt() {
    egg->run(slideIn(kEggHome));
    after(1, &IngredientSteps::ThirdtoolScalling_Effect);
    eggReady = true;
}

void IngredientSteps::pickEgg() {
    // The egg can be caught while it still slides in. The pulse that is due would stop it wherever it then
    // is.
    cancel(&IngredientSteps::ThirdtoolScalling_Effect);
    HintAnimation::StopScalingEffect(*egg);
    egg->setZ(Worktop::kCarriedZ);
    worktop.pick({egg.get(), kEggRoute, [this] { placeEgg(); }, [this] { returnEgg(); }});
}

void IngredientSteps::returnEgg() {
    worktop.sendBack(*egg, kEggHome);
    after(Worktop::kReturnTime, &IngredientSteps::ThirdtoolScalling_Effect);
}

// Leaves the egg over the bowl at kPlaced, which makes the next tap on it crack the shell instead
// of picking it up.
void IngredientSteps::placeEgg() {
    egg->setOpacity(kPlaced);
    egg->setPosition({590, 403});
    worktop.ringAt({590, 399});
    worktop.sparkleAt({588, 368});
    worktop.play({"tap on the egg .mp3", 1.09f});
}

// Setting kDone at once makes further taps on the shell harmless to the sequence, so `done` is
// scheduled only once.
void IngredientSteps::crackEgg() {
    audio().playEffect("tap button.mp3");
    worktop.hideRing();
    egg->setOpacity(kDone);
    const Action breakOpen = animate({"PANCAKE_Egg_Anim_New_2.png", "PANCAKE_Egg_Anim_New_3.png",
                                      "PANCAKE_Egg_Anim_New_4.png", "PANCAKE_Egg_Anim_New_5.png"},
                                     0.2f);
    // A fade from full opacity would make the shell a fresh egg again for a moment.
    egg->run(sequence(delay(0.2f), breakOpen, together(scaleTo(0.5f, 0), fadeTo(0.5f, 0))));
    eggWhite->run(sequence(delay(0.4f), together(scaleTo(0.5f, 1), moveTo(0.5f, {592, 300})), hide()));
    // The egg in the bowl starts to fade in at 0.8 s, just before the falling white is hidden at
    // 0.9 s, so there is no gap between them.
    bowl.addEgg(0.8f);

    worktop.play({"egg.mp3", 0.96f}, 0.18f);
    worktop.play({"egg yolk put in mixture.mp3", 0.55f}, 0.7f);
    worktop.sparkleAt({595, 171}, 1);
    worktop.play({"mix it well .mp3", 1.33f}, 1);
    run(sequence(delay(1.5f), call(done)));
}

}  // namespace lullamoor
