/*
 * Builds one girl from tables of positions and plays out what she does with food. Eating and
 * drinking both go through one private step that counts the portion and starts the happy chewing,
 * so each helping is counted once. Neither of them checks her share or the distance to her mouth;
 * those are separate questions for the caller to ask first. Idle movement runs beside this and is
 * held back by a busy timer.
 */
#include "Classes/home/Guest.h"

#include "Classes/home/DropTarget.h"

namespace lullamoor {
namespace {

template <class T>
using PerSeat = std::array<T, kSeatCount>;

// The glass, juice and crumbs have scene coordinates of their own, so moving a girl means changing
// those points as well.
struct Seat {
    const char* stem;
    const char* firstAnimation;
    float scaleX;
    Vec2 position;
    Vec2 glass;
    Vec2 juice;
    Vec2 crumbs;
};

constexpr float kGirlScale = 0.4f;
// Indexed by seat. The last girl has a negative horizontal scale, which mirrors her; her height
// still uses the plain scale.
constexpr PerSeat<Seat> kSeats{{
    {"Eattingview_girls_4_S", "Ideal", kGirlScale, {115, 180}, {159, 427}, {158, 427}, {120, 419}},
    {"Eattingview_girls_1_S", "Ideal_EB", kGirlScale, {437, 192}, {480, 441}, {483, 442}, {452, 431}},
    {"Eattingview_girls_2_S", "Ideal", kGirlScale, {600, 189}, {641, 436}, {642, 435}, {605, 429}},
    {"Eattingview_girls_3_S", "Ideal_EB", -kGirlScale, {769, 192}, {803, 440}, {803, 440}, {771, 435}},
}};

// A dish without bite points leaves them at {0, 0}. Juice is such a dish, so it has to go through
// drink(): eat() would put the morsel in the corner of the scene.
struct Dish {
    int share;
    PerSeat<Vec2> mouth;
    PerSeat<Vec2> biteStart{};
    PerSeat<Vec2> biteTarget{};
};

/// In the order of `Food`.
constexpr std::array<Dish, 3> kDishes{{
    {.share = 1,
     .mouth{{{120, 420}, {439, 434}, {603, 429}, {770, 431}}},
     .biteStart{{{120, 415}, {439, 434}, {603, 429}, {770, 431}}},
     .biteTarget{{{121, 425}, {439, 440}, {603, 435}, {770, 437}}}},
    {.share = 3,
     .mouth{{{130, 420}, {439, 434}, {603, 429}, {770, 431}}},
     .biteStart{{{120, 415}, {435, 434}, {600, 429}, {770, 431}}},
     .biteTarget{{{121, 425}, {435, 440}, {600, 435}, {770, 437}}}},
    {.share = 1, .mouth{{{120, 420}, {442, 432}, {605, 426}, {759, 434}}}},
}};

// Each glance is a whole run that ends by turning back to normal, so any run can follow any other.
const std::array<AnimationRun, 8> kIdleRuns{{
    {"Ideal_EB"},
    {"Ideal_Happy"},
    {"Look_Left", "Look_Left_Ideal_EB", "Look_Left_to_Normal"},
    {"Look_Right", "Look_Right_Ideal_EB", "Look_Right_to_Normal"},
    {"Ideal"},
    {"Ideal_Happy_EB"},
    {"Look_Left", "Look_Left_Ideal", "Look_Left_to_Normal"},
    {"Look_Right", "Look_Right_Ideal", "Look_Right_to_Normal"},
}};

// The enum value is the index, so `Food` and `kDishes` must be reordered together.
const Dish& dishOf(Food food) {
    return kDishes.at(static_cast<std::size_t>(food));
}

}  // namespace

Guest::Guest(Node& scene, int seatIndex) : seat(seatIndex) {
    const Seat& place = kSeats.at(seat);
    const std::string stem = place.stem;
    girl = scene.add<Skeleton>(0, stem + ".json", stem + ".atlas", place.position);
    girl->setScale({place.scaleX, kGirlScale});
    girl->queue(place.firstAnimation);
    idleExpressionCycle = scene.add<IdleExpressionCycle>(0);

    raisedGlass = scene.add<Sprite>(50, "PANCAKE_ETTING_Glass_2.png", place.glass);
    raisedGlass->setVisible(false);
    drainingJuice = scene.add<ProgressBar>(49, "PANCAKE_ETTING_Juice_2.png", place.juice);
    drainingJuice->setChangeRate({0, 1});

    crumbs = scene.add<ParticleEmitter>(10000, "eating.plist", place.crumbs);
    crumbs->setScale(0.8f);
    crumbs->stop();
}

// This tests for an exact match. Popcorn has a share of 3, so it holds after the third helping and
// would stop holding after a fourth.
bool Guest::hasHadHerShare(Food food) const {
    return portions(food) == dishOf(food).share;
}

bool Guest::isAtHerMouth(Food food, const Sprite& offered) const {
    return offered.boundingBox().intersects(dropTarget(dishOf(food).mouth[seat]));
}

// The morsel jumps to the bite point, wherever it was dropped, then moves and shrinks for half a
// second. For a pancake at seat 0 that is from y 415 to 425. It ends at scale 0, so a sprite that
// is to be used again needs its scale restored.
void Guest::eat(Food food, Sprite& morsel) {
    enjoy(food);
    audio().playEffect("eating.mp3");
    crumbs->restart();
    morsel.setPosition(dishOf(food).biteStart[seat]);
    morsel.run(together(moveTo(0.5f, dishOf(food).biteTarget[seat]), scaleTo(0.5f, 0)));
}

// The glass disappears after the same number of seconds that the juice takes to run from 100 to 0,
// so both end together.
void Guest::drink(float seconds) {
    enjoy(Food::Juice);
    raisedGlass->setVisible(true);
    raisedGlass->run(sequence(delay(seconds), hide()));
    drainingJuice->setPercentage(100);
    drainingJuice->run(progressFromTo(seconds, 100, 0));
}

void Guest::enjoy(Food food) {
    ++had.at(static_cast<std::size_t>(food));
    playRun(*girl, {"Eat_EB", "Ideal_Happy_EB"});
}

void Guest::refuse(bool thenSettle) {
    playRun(*girl, {"No_to_Food"});
    if (thenSettle) queue({"Ideal"});
}

// The busy time is one second for each animation in the run: 1 for a lone \"Ideal_EB\", 3 for a
// glance. Calls within that time do nothing, so runs do not pile up in the queue.
void Guest::fidget() {
    if (idleExpressionCycle->isBusy()) return;
    const AnimationRun& run = randomOf(kIdleRuns);
    queue(run);
    idleExpressionCycle->markBusy(static_cast<float>(run.size()));
}

}  // namespace lullamoor
