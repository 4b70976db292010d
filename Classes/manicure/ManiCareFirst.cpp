/*
 * Shows the girl with both hands out and opens the close-up of the hand that is touched. The small
 * nails take their tints from the same records that the close-ups write, so coming back here shows
 * the work done. A first visit gets the welcome and hints, a later one a happy run of expressions.
 * After that an idle check on every step keeps her face moving, and once both hands are complete
 * the way out is opened.
 */
#include "Classes/manicure/ManiCareFirst.h"

#include "Classes/kit/MyEffect.h"
#include "Classes/manicure/ManiCAREView2.h"

namespace lullamoor {
namespace {

// Between the body at 0 and the hands at 10, so the hands pass in front of the head.
constexpr int kHeadZ = 5;
constexpr int kHandZ = 10;

struct Piece {
    const char* picture;
    Vec2 position;
    int z;
};

constexpr std::array<Piece, 7> kGirlAndTable{{
    {"ManicareFirst_Body.png", {433, 223}, 0},
    {"ManicareFirst_L_Hand.png", {432, 222}, kHandZ},
    {"ManicareFirst_R_Hand.png", {432, 223}, kHandZ},
    {"ManicareFirst_Body_Cloth.png", {433, 223}, 0},
    {"ManicareFirst_L_H_Cloth.png", {432, 222}, kHandZ},
    {"ManicareFirst_R_H_Cloth.png", {432, 223}, kHandZ},
    {"Manicure_ViewTable.png", {445, 126}, 0},
}};

struct SmallNail {
    NailSlot slot;
    const char* picture;
    Vec2 left;
    Vec2 right;
    float scale;
};

// The rows follow the picture numbers, with the thumb last, so each names its slot. A row's index
// is not a slot: row 0 is the index finger.
constexpr PerNail<SmallNail> kSmallNails{{
    {kIndexFinger, "ManyCare_Small_nail_1.png", {291, 207}, {583, 203}, 1.4f},
    {kMiddleFinger, "ManyCare_Small_Nail_2.png", {278, 209}, {597, 205}, 1.4f},
    {kRingFinger, "ManyCare_Small_Nail_3.png", {270, 219}, {604, 215}, 1.4f},
    {kLittleFinger, "ManyCare_Small_Nail_4.png", {266, 235}, {607, 231}, 1.4f},
    {kThumb, "ManyCare_Small_nail_5.png", {322, 226}, {554, 222}, 1.3f},
}};

constexpr Rect leftHandRect{259, 208, 100, 100};
constexpr Rect rightHandRect{555, 201, 100, 100};

constexpr Clip kWelcome{"it's manicuretime.mp3", 1.82f};

}  // namespace

ManiCareFirst::ManiCareFirst() : LevelFrame({"LM_ManiCareFirst"}) {
    addBackground("Manicure_ViewBackground_Inner_.png");
    add<ParticleEmitter>(0, "cover_feathers.plist", kFrameCentre);
    seatTheGirl();
    addSmallNails(Hand::Left);
    addSmallNails(Hand::Right);

    // Despite its name this is true once a hand has been chosen, so the welcome belongs to the
    // other branch.
    if (NailVIEWFirsttime) {
        touchOffFor(0);
        perform({"Ideal_Happy", "Ideal_Happy_EB", "Ideal_Happy", "Ideal_Happy_EB", "Ideal_Happy",
                 "Ideal_Happy_EB"});
    } else {
        introduce();
    }
    everyStep(&ManiCareFirst::RandomExpression);
    if (bothHandsComplete()) showTheWayOut();
}

void ManiCareFirst::seatTheGirl() {
    girlHead = add<Skeleton>(kHeadZ, "ManyCare_Phase_1_girls_1_head.json",
                             "ManyCare_Phase_1_girls_1_head.atlas", Vec2{432, 447});
    girlHead->setScale(0.8f);
    girlHead->queue("Ideal");
    girlHead->setSlotsToSetupPose();
    for (const Piece& piece : kGirlAndTable) add<Sprite>(piece.z, piece.picture, piece.position);
}

void ManiCareFirst::addSmallNails(Hand hand) {
    for (const SmallNail& small : kSmallNails) {
        const auto nail = add<Sprite>(kHandZ, small.picture, hand == Hand::Left ? small.left : small.right);
        nail->setScale(small.scale);
        // Both hands share one set of pictures, mirrored for the right.
        nail->setFlipX(hand == Hand::Right);
        nail->setColor(HandState::of(hand).tintOf(small.slot));
    }
}

void ManiCareFirst::introduce() {
    run(sequence(delay(0.5f), say(kWelcome)));
    touchOffFor(kWelcome.seconds);
    leftHandHint->RoundHint({296, 239}, 1);
    rightHandHint->RoundHint({580, 241}, 1);
}

/// It is the panel's button that records the level.
void ManiCareFirst::showTheWayOut() {
    settingPanel->OpenSettingPanel();
    settingPanel->menuItem->run(pulse(0.5f, 0.9f));
    after(0.5f, &ManiCareFirst::LevelCmptParty);
}

void ManiCareFirst::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    // The areas span x from 259 to 359 and from 555 to 655. They cannot overlap, so past the next
    // line a touch that is not on the left hand is on the right.
    const bool onLeftHand = leftHandRect.contains(point);
    if (!onLeftHand && !rightHandRect.contains(point)) return;

    audio().playEffect("tap button.mp3");
    director().turnPageTo(onLeftHand ? ManiCare::scene() : ManiCAREView2::scene(), 1);
    leftHandHint->HideRoundHint();
    rightHandHint->HideRoundHint();
    // Set only by choosing a hand, so the welcome plays again if the child leaves without touching
    // one.
    NailVIEWFirsttime = true;
}

void ManiCareFirst::RandomExpression() {
    // New expressions wait until the scene runs no actions, so they do not cut into the spoken
    // welcome, and until the previous run has had its time.
    if (runningActionCount() == 0 && !idleCycle->isBusy()) perform(usualIdleRun(idleCycle->takeGesture()));
}

void ManiCareFirst::perform(const AnimationRun& expressions) {
    queueRun(*girlHead, expressions);
    // Counts one second for each expression, so the six happy ones keep the cycle busy for 6
    // seconds.
    idleCycle->markBusy(static_cast<float>(expressions.size()));
}

}  // namespace lullamoor
