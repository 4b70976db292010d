/*
 * Lets the child carry pancakes, popcorn and juice to four girls, and ends the level when each
 * girl has had her share of all three. What the finger carries is kept in one optional, filled on
 * touch, emptied when a girl is fed or the finger lifts, and tested before use. Feeding hands the
 * food to the guest, pauses touch while she eats and then checks whether that food is finished.
 * Alongside this, timers set the mood: the girls fidget, more slowly after a feeding or refusal,
 * and turn sad when left waiting.
 */
#include "Classes/home/EatingView.h"

#include <algorithm>
#include <utility>

#include "Classes/shell/Progress.h"

namespace lullamoor {
namespace {

// One entry per pancake, and inside it one burst point per seat, so a sparkle is looked up by
// pancake first and by girl second.
struct PancakePoints {
    Vec2 start;
    Vec2 home;
    std::array<Vec2, kSeatCount> burst;
};

constexpr std::array<PancakePoints, kSeatCount> kPancakes{{
    {{538, 267}, {538, 266}, {{{110, 422}, {431, 437}, {600, 430}, {770, 432}}}},
    {{538, 255}, {538, 254}, {{{110, 422}, {428, 436}, {604, 431}, {769, 437}}}},
    {{538, 243}, {538, 244}, {{{123, 431}, {442, 448}, {602, 448}, {767, 452}}}},
    {{538, 230}, {538, 234}, {{{118, 439}, {451, 451}, {603, 450}, {780, 451}}}},
}};

struct GlassPoints {
    Vec2 start;
    Vec2 home;
    Vec2 homeWhenEmpty;
    std::array<Vec2, kSeatCount> burst;
};

constexpr std::array<Vec2, kSeatCount> kGlassBurst{{{121, 436}, {443, 452}, {604, 450}, {765, 455}}};
constexpr std::array<GlassPoints, kSeatCount> kGlasses{{
    {{373, 233}, {374, 237}, {374, 237}, {{{119, 433}, {439, 445}, {605, 448}, {769, 456}}}},
    {{454, 267}, {452, 266}, {454, 267}, kGlassBurst},
    {{619, 265}, {620, 262}, {618, 264}, kGlassBurst},
    {{789, 234}, {788, 233}, {788, 230}, kGlassBurst},
}};

constexpr std::array kPraise{"delicious .mp3", "good job .mp3", "hmm yummy .mp3", "taste so good.mp3",
                             "wow.mp3"};

// A glass's opacity tells whether it can still be taken.
constexpr int kFull = 255;
// One step below full: the glass looks the same to the eye but no longer passes the test in
// helpingAt().
constexpr int kDrunk = 254;

constexpr int kCarriedZ = 50;
// Pancakes, popcorn and juice, each counted once in groupsDone.
constexpr int kFoodGroups = 3;
constexpr float kBiteTime = 0.5f;
constexpr float kDrinkTime = 1;
constexpr float kReturnTime = 0.5f;
constexpr float kPatience = 10;
constexpr float kSlowBeat = 1.5f;

}  // namespace

EatingView::EatingView()
    : LevelFrame({"Eating View"}), sparkles(add<ParticleSetup>(ParticleSetup::kZ)), popcornBox(*this) {
    addBackground("PANCAKE_ETTING_Background_I-pad.png");
    add<ParticleEmitter>(0, "cover_feathers.plist", kFrameCentre);
    for (int seat = 0; seat < kSeatCount; ++seat) guests.emplace_back(*this, seat);
    layTable();

    run(sequence(delay(0.5f), say({"it's time to serve .mp3", 1.75f})));
    everyStep(&EatingView::RandomExpression);
    pauseTouch(1.75f);
    after(kPatience, &EatingView::SadFirstTime);
}

void EatingView::layTable() {
    add<Sprite>(2, "PANCAKE_ETTING_Table.png", Vec2{584, 152});
    for (int i = 0; i < kSeatCount; ++i) {
        const auto glass = add<Sprite>(5, "PANCAKE_ETTING_Glass_1.png", kGlasses[i].start);
        glasses[i] = {glass, glass->add<Sprite>(-1, "PANCAKE_ETTING_Juice_1.png", Vec2{28, 35})};
    }
    plate = add<Sprite>(10, "PANCAKE_ETTING_Plate.png", Vec2{532, 195});
    // Added from the last to the first, so that pancake 0, the first to be eaten, lies on top of
    // the pile.
    for (int i = kSeatCount - 1; i >= 0; --i) {
        pancakes[i] = add<Sprite>(15, "PANCAKE_ETTING_Pancake.png", kPancakes[i].start);
        pancakes[i]->setAnchor({0.5f, 1});
    }
    // The same sprite stands for whichever piece of popcorn is being carried, and waits off stage
    // in between.
    heldPiece = add<Sprite>(30, "PANCAKE_ETTING_small.png", offStagePoint);
}

void EatingView::backKeyPressed() {
    logDebug("keybackclick");
    LevelFrame::backKeyPressed();
}

// Taking food and putting it back.

void EatingView::touchesBegan(const Touches& touches) {
    // One thing at a time: a second would be left in the air when the first is eaten and touch goes off.
    if (held) return;
    const Vec2 point = touchPoint(touches);
    held = helpingAt(point);
    if (!held) return;

    held->sprite->setZ(kCarriedZ);
    // Only a touch that takes food ends the sadness; one that finds nothing has already returned.
    wakeUp();
    audio().playEffect("tap button.mp3");
    if (held->food == Food::Popcorn) {
        heldPiece->setPosition(point + Vec2{0, 50});
        // The sprite is used again for each piece, so its size is set afresh.
        heldPiece->setScale(1);
        popcornBox.showNextPiece(0, guests[0].portions(Food::Popcorn), false);
    }
}

std::optional<EatingView::Helping> EatingView::helpingAt(Vec2 point) const {
    // Glasses first: two of them stand in the empty corners of the plate's box.
    for (int i = 0; i < kSeatCount; ++i) {
        Sprite& glass = *glasses[i].glass;
        if (glass.opacity() == kFull && glass.boundingBox().contains(point))
            return Helping{Food::Juice, &glass, i};
    }
    // A touch anywhere on the plate offers the next pancake in line. The count doubles as its
    // index, so it has to be below 4 before the array is read.
    if (pancakesEaten < kSeatCount && plate->boundingBox().contains(point)) {
        return Helping{Food::Pancake, pancakes[pancakesEaten].get(), pancakesEaten};
    }
    if (popcornBox.offersAt(point)) return Helping{Food::Popcorn, heldPiece.get(), 0};
    return std::nullopt;
}

void EatingView::touchesMoved(const Touches& touches) {
    if (!held) return;
    settingPanel->SettingPenalHide();
    // A pancake is anchored at its top edge, the reason for lifting it further above the finger
    // than the rest.
    held->sprite->setPosition(touchPoint(touches) + Vec2{0, held->food == Food::Pancake ? 125 : 100});
    // feed() empties held, so it is tested again before each seat; going on to the next girl would
    // read an empty optional. After a refusal the food is still held and the loop continues.
    for (int seat = 0; held && seat < kSeatCount; ++seat) {
        if (!guests[seat].isAtHerMouth(held->food, *held->sprite)) continue;
        settingPanel->SettingPenalShow();
        guests[seat].hasHadHerShare(held->food) ? refuse(seat) : feed(seat);
    }
}

void EatingView::touchesEnded(const Touches&) {
    // The ten seconds of patience count from the moment the finger lifts, whether or not it
    // carried anything. Taking food cancels them in wakeUp().
    after(kPatience, &EatingView::SadFirstTime);
    settingPanel->SettingPenalShow();
    // held is emptied first, so the next touch finds the hand free. After a feeding it is already
    // empty and nothing is put back.
    if (held) putBack(*std::exchange(held, std::nullopt));
}

void EatingView::putBack(const Helping& helping) {
    // Popcorn has no place on the table: the carried piece vanishes at once and the box shows its
    // pieces again, so there is no way back to wait for.
    if (helping.food == Food::Popcorn) {
        heldPiece->setPosition(offStagePoint);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            popcornBox.showNextPiece(seat, guests[seat].portions(Food::Popcorn), true);
        }
        return;
    }
    const Vec2 home =
        helping.food == Food::Pancake ? kPancakes[helping.index].home : kGlasses[helping.index].home;
    helping.sprite->run(moveTo(kReturnTime, home));
    // Touch stays off during the move, so food on its way home cannot be caught.
    pauseTouch(kReturnTime);
}

void EatingView::pauseTouch(float seconds) {
    setTouchEnabled(false);
    after(seconds, &EatingView::StartTouchEnable);
}

// At a girl's mouth.

void EatingView::refuse(int seat) {
    // touchesMoved() comes here again with each movement at her mouth; the lock makes that one
    // refusal in 1.5 seconds.
    if (refusalLock) return;
    refusalLock = true;
    after(kSlowBeat, &EatingView::ActionFinished);
    slowDown();
    guests[seat].refuse(held->sprite == pancakes.front().get());
}

void EatingView::feed(int seat) {
    // Copied out before held is cleared, because the food and its index are still needed below.
    const Helping helping = *std::exchange(held, std::nullopt);
    after(0.5f, &EatingView::RandomeVocal);
    slowDown();
    switch (helping.food) {
        case Food::Pancake: feedPancake(seat, helping.index); break;
        case Food::Popcorn: feedPopcorn(seat); break;
        case Food::Juice: feedJuice(seat, helping.index); break;
    }
    // Asked after the girl has been served, so that this portion counts.
    countIfAllHaveHad(helping.food);
}

void EatingView::feedPancake(int seat, int pancake) {
    // From here on the plate offers the next pancake. The one being eaten is still known by its
    // index, which was passed by value.
    ++pancakesEaten;
    guests[seat].eat(Food::Pancake, *pancakes[pancake]);
    sparkles->ResetParticle(false, kPancakes[pancake].burst[seat], kBiteTime);
    pauseTouch(kBiteTime);
}

void EatingView::feedPopcorn(int seat) {
    // Comes before eat(), so the portions passed on are those she had before this piece.
    popcornBox.useUpNextPiece(seat, guests[seat].portions(Food::Popcorn));
    guests[seat].eat(Food::Popcorn, *heldPiece);
    pauseTouch(kBiteTime);
}

void EatingView::feedJuice(int seat, int glass) {
    run(sequence(delay(0.2f), say({"drink.mp3", 0.75f})));
    guests[seat].drink(kDrinkTime);

    // She drinks from a picture of her own, while the real glass waits unseen on the table.
    Sprite& emptied = *glasses[glass].glass;
    emptied.setOpacity(kDrunk);
    emptied.setVisible(false);
    emptied.setPosition(kGlasses[glass].homeWhenEmpty);
    // The glass comes back after 1 second, when she has finished and touch returns. Glass 3, for
    // example, then stands at 788, 230 and no longer at its full home of 788, 233.
    emptied.run(sequence(delay(kDrinkTime), show()));
    glasses[glass].juice->setOpacity(0);

    sparkles->ResetParticle(false, kGlasses[glass].burst[seat], kDrinkTime);
    pauseTouch(kDrinkTime);
}

void EatingView::RandomeVocal() {
    audio().playEffect(randomOf(kPraise));
}

// Raises groupsDone once per food: when the last girl has had her share, further offers of that
// food are refused and do not lead here.
void EatingView::countIfAllHaveHad(Food food) {
    if (!std::ranges::all_of(guests, [food](const Guest& guest) { return guest.hasHadHerShare(food); }))
        return;
    if (food == Food::Popcorn) popcornBox.empty();
    ++groupsDone;
    after(4, &EatingView::LevleFinishCheck);
}

void EatingView::LevleFinishCheck() {
    // Checked 4 seconds after a food is finished; with fewer than three done, play simply goes on.
    if (groupsDone != kFoodGroups) return;
    audio().playEffect("thank you so much .mp3");
    settingPanel->SettingPenalHide();
    celebrate(9990);
    progressionRule();
    after(1.5f, &EatingView::LevelNevigation);
}

// The mood at the table.

void EatingView::wakeUp() {
    // Both stages of sadness are cancelled, since either the first wait or the repeating beat may
    // be running. Fidgeting then returns to every step.
    cancel(&EatingView::SadFirstTime);
    cancel(&EatingView::SadExp);
    everyStep(&EatingView::RandomExpression);
}

// Replaces the fidget on every step by one each 1.5 seconds, until food is next taken.
void EatingView::slowDown() {
    cancel(&EatingView::RandomExpression);
    every(kSlowBeat, &EatingView::RandomExpression);
}

void EatingView::RandomExpression() {
    // Spoken lines run as actions of the scene itself, so the girls keep still while one is under
    // way.
    if (runningActionCount() > 0) return;
    for (Guest& guest : guests) guest.fidget();
}

// Fidgeting stops first, so that it does not mix with the sad faces. The girls turn sad together
// once, then SadExp() picks one at random every 1.5 seconds until wakeUp().
void EatingView::SadFirstTime() {
    cancel(&EatingView::RandomExpression);
    for (Guest& guest : guests) guest.queue({"Ideal_Sad"});
    every(kSlowBeat, &EatingView::SadExp);
}

void EatingView::SadExp() {
    guests[randomBelow(kSeatCount)].queue({"Ideal_Sad", "Ideal_Sad_EB"});
}

}  // namespace lullamoor
