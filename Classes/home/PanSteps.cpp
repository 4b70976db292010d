/*
 * Takes the pan from batter to fire to table and then moves its pancakes to the plate. The
 * `cooked` flag lets one pair of pick and return methods serve both trips of the pan. After the
 * second trip the pan stops reacting, and `served` selects which pancake can be taken next. A
 * single spare sprite stands in for whichever pancake is being carried.
 */
#include "Classes/home/PanSteps.h"

namespace lullamoor {
namespace {

using namespace stepOpacity;

struct Pancake {
    Vec2 inPan;
    float pouredAfter;
    Rect pickArea;
    Worktop::Route route;
    Vec2 onPlate;
};

// In serving order. `inPan` is relative to the pan, while `pickArea` is in worktop coordinates for
// the pan's final place on the table, so moving that place means moving these areas. `onPlate`
// rises by 20 each time, from y 155 to 215, to build a stack.
constexpr std::array<Pancake, PanSteps::kPancakeCount> kPancakes{{
    {{187, 68}, 1.0f, {610, 145, 40, 40}, {.grip{0, 100}, .ring{218, 130}, .target{218, 140}}, {200, 155}},
    {{132, 80}, 1.8f, {550, 160, 40, 40}, {.grip{0, 100}, .ring{218, 140}, .target{218, 150}}, {200, 175}},
    {{132, 55}, 2.5f, {550, 140, 40, 40}, {.grip{0, 100}, .ring{218, 150}, .target{218, 160}}, {200, 195}},
    {{77, 68}, 3.4f, {495, 150, 40, 40}, {.grip{0, 100}, .ring{218, 170}, .target{218, 180}}, {200, 215}},
}};

constexpr Worktop::Route kToFire{.grip{-150, -20}, .ring{247, 452}, .target{224, 509}};
constexpr Worktop::Route kToTable{.grip{-150, -20}, .ring{583, 151}, .target{804, 150}};

constexpr Vec2 kPanHome{214, 130};
constexpr Vec2 kOnFire{320, 444};
constexpr Vec2 kFireSparkle{248, 452};
constexpr float kCookingTime = 10;
constexpr const char* kCookedPancake = "PANCAKE_ready-pancake.png";

}  // namespace

PanSteps::PanSteps(Worktop& sharedWorktop, std::function<void()> whenDone)
    : worktop(sharedWorktop),
      done(std::move(whenDone)),
      pan(worktop.place(40, "PANCAKE_pancake-plate.png", {-414, 130})),
      plate(worktop.place(10, "PANCAKE_INNERPLATE_plate.png", {-496, 142})),
      heldPancake(worktop.place(Worktop::kCarriedZ, kCookedPancake, offStagePoint)),
      clock(worktop.place(200, "PANCAKE_clock.png", {-385, 391})),
      clockHand(clock->add<Sprite>(0, "PANCAKE_stick.png", Vec2{54, 53})) {
    clockHand->setAnchor({0.4f, 0.1f});
    for (int i = 0; i < kPancakeCount; ++i) {
        inPan[i] = pan->add<Sprite>(0, "PANCAKE_pancake.png", kPancakes[i].inPan);
        inPan[i]->setScale(0);
        onPlate[i] = worktop.placeHidden(10, "PANCAKE_INNERPLATE_pancake.png", kPancakes[i].onPlate);
    }
}

// The flag is tested first for a reason: after the last pancake `served` is 4, and looking up that
// entry would throw.
void PanSteps::touch(Vec2 point) {
    if (isTouchedAt(kPlaced, *pan, point)) pickPan();
    if (servingReady && kPancakes.at(served).pickArea.contains(point)) pickPancake(point);
}

// Cooking.

void PanSteps::bringIn() {
    pan->run(slideIn({214, 140}));
}

// The last pancake starts at 3.4 s and is full size at 3.9 s, so all four are done before the pan
// is released at 5 s.
void PanSteps::catchBatter() {
    for (int i = 0; i < kPancakeCount; ++i) {
        inPan[i]->run(sequence(delay(kPancakes[i].pouredAfter), scaleTo(0.5f, 1)));
    }
    after(5, &PanSteps::milkBowlFinish);
}

void PanSteps::milkBowlFinish() {
    pan->setOpacity(kPlaced);
    PlateScallingEffect();
}

// The same flag picks both the route and the action at its end: to the fire while raw, to the
// table once cooked.
void PanSteps::pickPan() {
    HintAnimation::StopScalingEffect(*pan);
    worktop.pick({pan.get(), cooked ? kToTable : kToFire, [this] { cooked ? setPanDown() : putOnFire(); },
                  [this] { returnPan(); }});
}

void PanSteps::returnPan() {
    worktop.sendBack(*pan, cooked ? kOnFire : kPanHome);
    after(Worktop::kReturnTime, &PanSteps::PlateScallingEffect);
}

// The hand makes one full turn in the 10 s of cooking. Touch stays off for 11 s, past the change
// of pictures at 10 s and the hint at 10.5 s. The opacity stays at kPlaced, so the pan can be
// picked up again.
void PanSteps::putOnFire() {
    pan->setPosition(kOnFire);
    clock->setPosition({85, 391});
    clock->run(sequence(delay(kCookingTime), moveTo(0.5f, {-200, 391})));
    clockHand->run(rotateBy(kCookingTime, 360));

    worktop.startLoop("Time clock.mp3");
    worktop.sparkleAt(kFireSparkle);
    worktop.play({"leave it for sometime .mp3", 1.54f}, 0.3f);
    worktop.play({"fire.mp3", 4.5f}, 0.5f);
    worktop.pauseTouch(kCookingTime + 1);
    after(kCookingTime, &PanSteps::ChangeTexture);
}

void PanSteps::ChangeTexture() {
    // From here on a pan that is let go returns to the fire instead of its first place, and the
    // next pick leads to the table.
    cooked = true;
    for (const auto& pancake : inPan) pancake->setPicture(kCookedPancake);
    worktop.stopLoop();
    worktop.sparkleAt(kFireSparkle);
    worktop.play({"pan cakes are ready .mp3", 1.49f});
    after(0.5f, &PanSteps::PlateScallingEffect);
}

void PanSteps::setPanDown() {
    pan->setPosition({654, 150});
    // Ends the pan's own dragging, so that touches on it can only mean its pancakes.
    pan->setOpacity(kDone);
    worktop.sparkleAt({586, 158});
    worktop.play({"shift it in the plate .mp3", 1.62f}, 0.5f);
    after(0.5f, &PanSteps::SixToolCmpt);
}

// Serving.

void PanSteps::SixToolCmpt() {
    plate->run(slideIn({196, 152}));
    // Set while the plate is still sliding in; the one-second pause below holds touches off until
    // then.
    servingReady = true;
    after(1, &PanSteps::smallPancakeScallingEffect);
    worktop.pauseTouch(1);
}

void PanSteps::pickPancake(Vec2 point) {
    inPan[served]->stopAllActions();
    inPan[served]->setScale(0);
    heldPancake->setPosition(point);
    worktop.pick({heldPancake.get(), kPancakes[served].route, [this] { servePancake(); },
                  [this] { returnPancake(); }});
}

// `served` has not changed, so the same pancake is still the next one to take.
void PanSteps::returnPancake() {
    heldPancake->setPosition(offStagePoint);
    smallPancakeScallingEffect();
}

void PanSteps::servePancake() {
    heldPancake->setPosition(offStagePoint);
    // Shows the current pancake on the plate and only then moves on to the next index. After the
    // first three the method returns with a new hint; the fourth falls through to the ending.
    onPlate[served++]->setVisible(true);
    worktop.sparkleAt({191, 155});
    if (served < kPancakeCount) return smallPancakeScallingEffect();

    servingReady = false;
    pan->run(moveBy(0.5f, {1000, 0}));
    worktop.ringAt({621, 492}, 0.5f);
    worktop.play({"open the oven .mp3", 1.28f}, 0.3f);
    run(sequence(delay(0.5f), call(done)));
}

}  // namespace lullamoor
