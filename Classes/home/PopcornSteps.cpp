/*
 * Leads the child through making popcorn, with each sprite's opacity as the record of what it is
 * waiting for. SevenToolCmpt() starts the chain, and touch() compares position and opacity to
 * choose the handler, which then sets the opacity that the next touch needs. Carrying is left to
 * the Worktop, which calls back into putPacketIn() or setBasketDown() on arrival and sends the
 * utensil home otherwise. The last step switches touch off and calls `done`.
 */
#include "Classes/home/PopcornSteps.h"

namespace lullamoor {
namespace {

// The steps of the oven's parts, as their opacities.
enum Door {
    // The door's values must differ from one another, since touch() tells the steps apart by exact
    // equality. kShut and kEmptied match no check there, so the door ignores touches in those
    // states.
    kOpensForPacket = 254,
    kWaitsForClosing = 250,
    kShut = 249,
    kOpensForBasket = 248,
    kEmptied = 245
};
enum Switch { kWaitsForOn = 254, kRunning = 253, kWaitsForOff = 250, kOff = 251 };
enum Snack { kCanBeTaken = 254, kSetDown = 250 };

constexpr Vec2 kPacketHome{813, 137};
constexpr Vec2 kDoorRing{621, 492};

constexpr Worktop::Route kPacketRoute{.grip{0, 80}, .ring{645, 485}, .target{619, 493}};
constexpr Worktop::Route kBasketRoute{.grip{0, 80}, .ring{760, 126}, .target{750, 132}};

constexpr float kPoppingTime = 5;
constexpr Clip kMakePopcorn{"let's make some pop corns .mp3", 2.11f};
constexpr Clip kSwitchItOn{"switch on the oven .mp3", 1.8f};

constexpr const char* kDoorOpen = "PANCAKE_OVEN_open.png";
constexpr const char* kDoorClosed = "PANCAKE_OVEN_close.png";
constexpr const char* kSwitchOff = "PANCAKE_Prog_off.png";

}  // namespace

PopcornSteps::PopcornSteps(Worktop& sharedWorktop, std::function<void()> whenDone)
    : worktop(sharedWorktop), done(std::move(whenDone)) {
    worktop.place(2, "PANCAKE_oven.png", {617, 501});
    // Stays hidden in the oven until the carried packet is dropped, when the two sprites trade
    // places.
    packetInOven = worktop.placeHidden(2, "PANCAKE_popcorn-packet2.png", {628, 475});
    door = worktop.place(3, kDoorClosed, {624, 487});
    ovenSwitch = worktop.place(2, kSwitchOff, {701, 453});
    worktop.place(2, "PANCAKE_Prog_process.png", {700, 499});
    dialArrow = worktop.place(2, "PANCAKE_Prog_aro.png", {705, 527});
    packet = worktop.place(2, "PANCAKE_PopCorn_popcorn-packet.png", {1513, 137});
    // Already above Worktop::kCarriedZ, so pickBasket() need not raise it as pickPacket() raises
    // the packet.
    basket = worktop.placeHidden(150, "PANCAKE_PopCorn_basket.png", {633, 462});
    basket->add<Sprite>(0, "PANCAKE_PopCorn_Basket_popcorn.png", Vec2{88, 184});
}

void PopcornSteps::SevenToolCmpt() {
    packet->run(slideIn(kPacketHome));
    door->setOpacity(kOpensForPacket);
    // As long as slideIn() takes, so the door cannot be opened before the packet has arrived.
    worktop.pauseTouch(1);
}

void PopcornSteps::touch(Vec2 point) {
    // The checks read live opacities in this order, so a handler can affect the lines below it.
    // closeDoor() readies the switch after both switch checks have passed, so the touch that shuts
    // the door cannot also start the oven.
    if (isTouchedAt(kOpensForPacket, *door, point)) openForPacket();
    if (isTouchedAt(kWaitsForOn, *ovenSwitch, point)) switchOn();
    if (isTouchedAt(kWaitsForOff, *ovenSwitch, point)) switchOff();
    if (isTouchedAt(kWaitsForClosing, *door, point)) closeDoor();
    if (isTouchedAt(kCanBeTaken, *packet, point)) pickPacket();
    if (isTouchedAt(kOpensForBasket, *door, point)) openForBasket();
    if (isTouchedAt(kCanBeTaken, *basket, point)) pickBasket();
}

void PopcornSteps::openForPacket() {
    audio().playEffect("Oven open.mp3");
    door->setPicture(kDoorOpen);
    packet->setOpacity(kCanBeTaken);
    HintAnimation::setScalingEffect(*packet);
    worktop.hideRing();
    worktop.play(kMakePopcorn);
    // Waits 2.11 s, the length of the first clip, so that the two do not overlap.
    worktop.play({"place the packet in the oven.mp3", 1.88f}, kMakePopcorn.seconds);
    worktop.pauseTouch(3);
}

void PopcornSteps::pickPacket() {
    packet->setZ(Worktop::kCarriedZ);
    // The packet keeps kCanBeTaken while it is carried, so after a miss it can be picked up again
    // from its home.
    worktop.pick({packet.get(), kPacketRoute, [this] { putPacketIn(); },
                  [this] { worktop.sendBack(*packet, kPacketHome); }});
}

void PopcornSteps::putPacketIn() {
    // Moved away and not just hidden: isTouchedAt() ignores visibility, and the packet's opacity
    // still says that it can be taken.
    packet->setPosition(offStagePoint);
    packetInOven->setVisible(true);
    door->setOpacity(kWaitsForClosing);
    worktop.ringAt(kDoorRing);
    worktop.sparkleAt(kDoorRing);
    worktop.play({"close the oven .mp3", 1.15f});
}

void PopcornSteps::closeDoor() {
    audio().playEffect("Oven close.mp3");
    door->setPicture(kDoorClosed);
    door->setOpacity(kShut);
    ovenSwitch->setOpacity(kWaitsForOn);
    worktop.ringAt({703, 448});
    worktop.play(kSwitchItOn);
    worktop.pauseTouch(kSwitchItOn.seconds);
}

void PopcornSteps::switchOn() {
    audio().playEffect("Oven on off.mp3");
    ovenSwitch->setPicture("PANCAKE_Prog_on.png");
    ovenSwitch->setOpacity(kRunning);
    dialArrow->run(moveTo(kPoppingTime, {705, 468}));
    worktop.hideRing();
    worktop.play({"switch off the oven .mp3", 1.88f}, kPoppingTime);
    worktop.play({"aw the pop corns are ready .mp3", 2.06f}, 6.88f);
    // The first clip starts at 5 s and lasts 1.88 s, the second starts at 6.88 s and ends at 8.94
    // s, so touch returns just after the voice has finished.
    worktop.pauseTouch(8.96f);
    // The switch waits for its second touch from 4 s on, but the pause above keeps that touch out
    // until 8.96 s.
    after(4, &PopcornSteps::PopcornTextureChange);
}

void PopcornSteps::PopcornTextureChange() {
    packetInOven->setPicture("PANCAKE_popcorn-packet.png");
    ovenSwitch->setOpacity(kWaitsForOff);
    worktop.ringAt({704, 448});
}

void PopcornSteps::switchOff() {
    ovenSwitch->setPicture(kSwitchOff);
    ovenSwitch->setOpacity(kOff);
    door->setOpacity(kOpensForBasket);
    worktop.ringAt({620, 490});
    worktop.play({"open the oven .mp3", 1.28f});
}

void PopcornSteps::openForBasket() {
    audio().playEffect("Oven open.mp3");
    door->setPicture(kDoorOpen);
    door->setOpacity(kEmptied);
    packetInOven->setVisible(false);
    basket->setVisible(true);
    basket->setOpacity(kCanBeTaken);
    worktop.hideRing();
}

void PopcornSteps::pickBasket() {
    // The door looks shut while the basket is carried. Its opacity stays at kEmptied, so this
    // changes the picture and not the step.
    door->setPicture(kDoorClosed);
    worktop.pick({basket.get(), kBasketRoute, [this] { setBasketDown(); }, [this] { returnBasket(); }});
}

void PopcornSteps::returnBasket() {
    door->setPicture(kDoorOpen);  // Or the basket would hang in the air in front of it.
    worktop.sendBack(*basket, {624, 481});
}

void PopcornSteps::setBasketDown() {
    basket->setPosition({750, 210});
    // No longer kCanBeTaken, so the basket stays on the table.
    basket->setOpacity(kSetDown);
    worktop.sparkleAt({746, 187});
    worktop.endTouch();
    done();
}

}  // namespace lullamoor
