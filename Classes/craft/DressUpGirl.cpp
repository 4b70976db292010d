/*
 * Assembles a girl from numbered pictures on a body layer and a head layer, and animates her face.
 * A repeating timer picks a random expression, and a second, single timer puts the face back to
 * normal. watchFinger stops the repeating timer and lets DoEyeRotation steer the eyeballs;
 * StopEyeRotation centres them and starts the timer afresh. The tables of home positions are what
 * every part returns to, so sides and kSides must keep the same order.
 */
#include "Classes/craft/DressUpGirl.h"

namespace lullamoor {
namespace {

constexpr int kBlond = 2;
constexpr int kBraids = 3;
constexpr int kPuffs = 4;

struct Part {
    const char* picture;
    Vec2 home;
};

// Hair that only certain girls have. The z decides its depth on the head: the braids at 399 lie
// behind the ears at 400 and the face at 401, the puffs at 405 in front of the hair at 404.
struct Lock {
    int girl;
    Part part;
    int z;
};

constexpr std::array kLocks{
    Lock{kBraids, {"dressup_char3_left_hair.png", {5, 70}}, 399},
    Lock{kBraids, {"dressup_char3_right_hair.png", {190, 73}}, 399},
    Lock{kPuffs, {"dressup_char4_left_hair.png", {200, 200}}, 405},
    Lock{kPuffs, {"dressup_char4_right_hair.png", {-10, 200}}, 405},
    Lock{kBraids, {"dressup_char3_left_flower.png", {12, 100}}, 405},
    Lock{kBraids, {"dressup_char3_right_flower.png", {185, 103}}, 405},
};

struct SideLayout {
    // 1 for the side whose nose lies towards greater x, -1 for the other; multiplying by it
    // mirrors a movement.
    float inwards;  ///< The way to her nose.
    Part ear, white, eye, eyeball, eyebrow;
    const char* closedEye;
};

constexpr std::array kSides{
    SideLayout{.inwards = 1,
               .ear = {"dressup_char%d_left_ear.png", {13, 70}},
               .white = {"dressup_char%d_left_eye_whitepart.png", {55, 84}},
               .eye = {"dressup_char%d_left_eye.png", {54, 89}},
               .eyeball = {"dressup_char%d_left_eyeboll.png", {54, 87}},
               .eyebrow = {"dressup_char%d_left_eyebrow.png", {57, 121}},
               .closedEye = "dressup_char%d_left_eye_close.png"},
    SideLayout{.inwards = -1,
               .ear = {"dressup_char%d_right_ear.png", {183, 73}},
               .white = {"dressup_char%d_right_eye_whitepart.png", {138, 87}},
               .eye = {"dressup_char%d_right_eye.png", {140, 89}},
               .eyeball = {"dressup_char%d_right_eyeboll.png", {139, 88}},
               .eyebrow = {"dressup_char%d_right_eyebrow.png", {137, 120}},
               .closedEye = "dressup_char%d_right_eye_close.png"},
};

constexpr const char* kNormalLips = "dressup_char%d_normal_lips.png";

constexpr float kExpressionInterval = 4;
constexpr float kExpressionTime = 3;

/// A finger here is looked at straight on; elsewhere the eyeballs go this share of the way towards it.
constexpr Vec2 kStraightAhead{512, 434};
// A finger 300 to the right of straight ahead moves the eyeballs by 300 * 0.0165 = 4.95, which
// keeps the shift to a few points.
constexpr float kGazeShare = 0.0165f;

}  // namespace

DressUpGirl::DressUpGirl(int girl, Node& room)
    : number(girl),
      body_layer(addCarrier({440, 100}, {220, 340})),
      head_layer(addCarrier({440, 450}, {230, 230})) {
    // Needs head_layer, which the initialisers above have already made.
    addLooseHair(room);
    body_layer->add<Sprite>(401, hers("dressup_char%d_body.png"), Vec2{98, 198});
    innerwear_up = body_layer->add<Sprite>(401, "DRESSUP_Innerwear_Up.png", Vec2{98, 237});
    innerwear_down = body_layer->add<Sprite>(401, "DRESSUP_Innerwear_Down.png", Vec2{98, 238});
    addFace();
    hide_Hair();
    every(kExpressionInterval, &DressUpGirl::RandomExpression);
}

Ptr<Layer> DressUpGirl::addCarrier(Vec2 corner, Size size) {
    auto carrier = add<Layer>(0);
    carrier->setContentSize(size);
    carrier->setPosition(corner);
    return carrier;
}

Ptr<Sprite> DressUpGirl::addToHead(int z, const char* picture, Vec2 position) {
    return head_layer->add<Sprite>(z, hers(picture), position);
}

void DressUpGirl::addLooseHair(Node& room) {
    if (number == kBlond) {
        // This hair hangs in the room, not on her layers, so its position is in the room's
        // coordinates. Being in looseHair, it is still hidden and shown with the rest.
        looseHair.push_back(room.add<Sprite>(0, "dressup_char2_back_hair.png", Vec2{533, 540}));
    }
    for (const auto& [girl, part, z] : kLocks) {
        if (girl == number) looseHair.push_back(head_layer->add<Sprite>(z, part.picture, part.home));
    }
}

void DressUpGirl::addFace() {
    addToHead(401, "dressup_char%d_face.png", {98, 94});
    hair = addToHead(404, "dressup_char%d_Hair.png", {99, 156});
    cap_hair = addToHead(404, "dressup_Girl_%d_hair.png", {98, 97});
    addToHead(401, "dressup_char%d_nose.png", {99, 60});
    lips = addToHead(401, kNormalLips, number == kBraids ? Vec2{94, 27} : Vec2{97, 25});

    const auto addPart = [this](int z, const Part& part) { return addToHead(z, part.picture, part.home); };
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // The white is not kept in sides, because no expression moves it or changes its picture.
        addPart(401, kSides[i].white);
        sides[i] = {.ear = addPart(400, kSides[i].ear),
                    .eye = addPart(402, kSides[i].eye),
                    .eyeball = addPart(401, kSides[i].eyeball),
                    .eyebrow = addPart(403, kSides[i].eyebrow)};
    }
}

// Exactly one of the two hair pictures shows at a time, and the loose hair goes with the one worn
// down.
void DressUpGirl::setHairUp(bool up) {
    cap_hair->setVisible(up);
    hair->setVisible(!up);
    for (const auto& lock : looseHair) lock->setVisible(!up);
}

void DressUpGirl::watchFinger() {
    // A random expression could otherwise move the eyeballs while they follow the finger.
    cancel(&DressUpGirl::RandomExpression);
    eyes_follow = true;
}

void DressUpGirl::DoEyeRotation(Vec2 eye_target) {
    // Ignored unless watchFinger came first; StopEyeRotation ends it again.
    if (eyes_follow) placeEyeballs((eye_target - kStraightAhead) * kGazeShare);
}

void DressUpGirl::StopEyeRotation() {
    // The wait counts from the last finger to leave.
    cancel(&DressUpGirl::RandomExpression);
    every(kExpressionInterval, &DressUpGirl::RandomExpression);
    placeEyeballs({0, 0});
    eyes_follow = false;
}

void DressUpGirl::placeEyeballs(Vec2 offset) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
        // Counted from home and not from the present place, so repeated calls do not add up, and
        // an offset of zero centres the eyes.
        sides[i].eyeball->setPosition(kSides[i].eyeball.home + offset);
    }
}

void DressUpGirl::RandomExpression() {
    switch (randomBelow(6)) {
        case 0: Happy_Expression_Left(); break;
        case 1: Happy_Expression_Right(); break;
        case 2: Sad_Expression(); break;
        case 3: Eyeblink(); break;
        case 4: Happy_Expression_Down(); break;
        default: Eyeblink_Custom(); break;
    }
    // The face is normal again after 3 seconds and the next expression comes after 4, which leaves
    // a second of rest between them.
    after(kExpressionTime, &DressUpGirl::Normal_Expression);
}

/// Her ears wiggle, and she glances aside.
void DressUpGirl::laugh(float earTime, Vec2 glance) {
    lips->setPicture(hers("dressup_char%d_happy_lips.png"));
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const float turn = -5 * kSides[i].inwards;
        // Both ears move down and towards the nose: by (5, -5) on the first side and (-5, -5) on
        // the second. The second half of the sequence undoes the first.
        const Vec2 tuck{5 * kSides[i].inwards, -5};
        sides[i].ear->run(sequence(together(backInOut(rotateBy(earTime, turn)), moveBy(earTime, tuck)),
                                   together(backInOut(rotateBy(earTime, -turn)), moveBy(earTime, -tuck))));
        // The glance is not mirrored, so both eyes look the same way. The whole takes 0.1 + 0.2 +
        // 1.5 + 0.2 + 0.1 = 2.1 seconds, within the 3 that an expression lasts.
        sides[i].eyeball->run(sequence(scaleTo(0.1f, 1.1f), moveBy(0.2f, glance), delay(1.5f),
                                       moveBy(0.2f, -glance), scaleTo(0.1f, 1)));
    }
}

void DressUpGirl::Sad_Expression() {
    lips->setPicture(hers("dressup_char%d_sad_lips.png"));
}

void DressUpGirl::blink(float blink_delay, float browTime) {
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Vec2 frown{5 * kSides[i].inwards, -5};
        // The open eye comes last, so that the blink ends on it.
        sides[i].eye->run(animate({hers(kSides[i].closedEye), hers(kSides[i].eye.picture)}, blink_delay));
        sides[i].eyebrow->run(sequence(moveBy(0.2f, frown), moveBy(browTime, -frown)));
    }
}

// Sets places and pictures outright, whatever an expression left behind. The turn of the ears and
// the size of the eyeballs are not reset here, so a movement that changes them has to undo that
// itself, as laugh does.
void DressUpGirl::Normal_Expression() {
    lips->setPicture(hers(kNormalLips));
    placeEyeballs({0, 0});
    for (std::size_t i = 0; i < sides.size(); ++i) {
        sides[i].ear->setPosition(kSides[i].ear.home);
        sides[i].eyebrow->setPosition(kSides[i].eyebrow.home);
        sides[i].eye->setPicture(hers(kSides[i].eye.picture));
    }
}

}  // namespace lullamoor
