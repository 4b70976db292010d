/*
 * Leads through four dreams, one bed after another, with slot naming the current one. showdream
 * draws a new object, makes the sleeper blink and brings the thought bubble; a tap on the bubble
 * opens the popup, and touch moves drag parts until the puzzle is complete. completePuzzle then
 * advances slot and schedules showdream again, which starts the next dream or, once slot has
 * reached kGirlCount, celebrates and later returns to the map. The last entry of dreamt is the
 * dream on show.
 */
#include "Classes/play/lm_dreamview.h"

#include <algorithm>

namespace lullamoor {
namespace {

struct SlotLayout {
    int girl;
    Vec2 bed, blanket, face;
    float faceAngle;
    Vec2 snoring, bubble, finishedObject;
    bool staysAwake = false;  ///< Her eyes are open between blinks.
};

// The index is the order of dreaming and also picks the bed and blanket pictures, while girl picks
// the face: slot 0 has bed 1 but girl 2.
constexpr std::array<SlotLayout, kGirlCount> kSlots{{
    {2, {554, 529}, {524, 498}, {594, 623}, 22, {637, 588}, {458, 642}, {414, 650}, true},
    {3, {851, 420}, {868, 390}, {765, 491}, -38, {810, 516}, {618, 469}, {574, 470}},
    {1, {785, 158}, {828, 133}, {695, 223}, -55, {739, 263}, {590, 125}, {556, 119}},
    {4, {439, 264}, {450, 225}, {370, 358}, -27, {417, 369}, {185, 369}, {142, 374}},
}};

constexpr int kPopupZ = 100000000;
constexpr int kBurstZ = 1783793664;

constexpr const char* kPraise[]{"you did it .mp3", "you are so clever .mp3", "nice job .mp3", "wow .mp3"};

std::string openEyes(int girl) {
    return formatted("dreamopen_eye_face%d.png", girl);
}

std::string closedEyes(int girl) {
    return formatted("dreamclose_eye_face%d.png", girl);
}

int randomObject() {
    return randomBelow(kDreamObjectCount) + 1;
}

Action bob(Vec2 offset) {
    return elasticOut(jumpBy(1, offset, 10, 1));
}

void burstAt(ParticleEmitter& emitter, Vec2 point) {
    emitter.setPosition(point);
    emitter.restart();
}

}  // namespace

lm_dreamview::lm_dreamview() : LevelFrame({.screenName = "balloon view", .followsViewScale = false}) {
    addBackground("dream_Background-I-pad.png");
    starBurst = addStoppedEmitter(kBurstZ, "stars.plist", offStagePoint);
    addBubbles();
    add<ParticleEmitter>(100, "cover_feathers.plist", kFrameCentre);
    partBurst = addStoppedEmitter(kBurstZ, "pillow.plist", offStagePoint);
    addBeds();
    popup = add<DreamPopup>(kPopupZ);

    after(4.5f, &lm_dreamview::showdream);
    run(sequence(say({"it's bed time.mp3", 1.77f}), delay(0.2f),
                 say({"let's complete the dreams .mp3", 2.08f}), delay(0.1f),
                 say({"tap on the dream .mp3", 1.75f})));
}

void lm_dreamview::addBubbles() {
    dreamBubble = add<Sprite>(3, "Thinking_Bubble.png", offStagePoint);
    dreamPicture = dreamBubble->add<Sprite>(2, "thinkObject_9.png", Vec2{115, 70});
    for (int i = 0; i < kGirlCount; ++i) {
        sleepers[i].memoryBubble = add<Sprite>(3, "Thinking_Bubble.png", kSlots[i].bubble);
        sleepers[i].memoryBubble->setVisible(false);
        sleepers[i].finishedObject = add<Sprite>(10, "dressup_complte_Object_1.png", offStagePoint);
    }
}

void lm_dreamview::addBeds() {
    for (int i = 0; i < kGirlCount; ++i) {
        const SlotLayout& layout = kSlots[i];
        add<Sprite>(1, formatted("dream_Bed%d.png", i + 1), layout.bed);
        sleepers[i].face = add<Sprite>(2, closedEyes(layout.girl), layout.face);
        sleepers[i].face->setRotation(layout.faceAngle);
        add<Sprite>(2, formatted("dreamBlanket%d.png", i + 1), layout.blanket);
        sleepers[i].snoring = add<ParticleEmitter>(50, "snooz1.plist", layout.snoring);
    }
}

// Runs once for the opening and once after each finished puzzle, when slot has already moved on,
// so slot - 1 is the dream just finished. After the fourth, slot is 4 and the method returns
// before adding a dream. Otherwise it redraws until the object is new, which can end only if there
// are at least kGirlCount objects.
void lm_dreamview::showdream() {
    int object = randomObject();
    logDebug("%d", object);
    audio().playEffect("dream pop up.mp3");
    popup->resetCounter();
    if (slot > 0) remember(slot - 1);

    if (slot == kGirlCount) {
        celebrate(kBurstZ);
        settingPanel->SettingPenalHide();
        return after(6, &lm_dreamview::next_action);
    }
    while (std::ranges::count(dreamt, object) > 0) object = randomObject();
    dreamt.push_back(object);
    dreamPicture->setPicture(formatted("thinkObject_%d.png", object));
    stir();
    bringBubble();
}

void lm_dreamview::remember(int finishedSlot) {
    const Sleeper& sleeper = sleepers[finishedSlot];
    sleeper.memoryBubble->setVisible(true);
    sleeper.finishedObject->setPosition(kSlots[finishedSlot].finishedObject);
    sleeper.finishedObject->setPicture(formatted("dressup_complte_Object_%d.png", dreamt[finishedSlot]));
}

void lm_dreamview::stir() {
    const int girl = kSlots[slot].girl;
    // The last picture stays during the one-second pause, so the extra open-eyed one keeps her
    // awake between blinks, while the others rest with closed eyes.
    std::vector blink{openEyes(girl), closedEyes(girl)};
    if (kSlots[slot].staysAwake) blink.push_back(openEyes(girl));
    sleepers[slot].snoring->stop();
    sleepers[slot].face->run(forever(sequence(animate(blink, 1.2f), delay(1))));
}

void lm_dreamview::bringBubble() {
    dreamBubble->setVisible(true);
    // Later bubbles come with scale 0 from completePuzzle, so they stay unseen until the sequence
    // has moved them to the new sleeper and set the scale back to 1.
    if (slot == 0) {
        dreamBubble->setPosition(kSlots[slot].bubble);
        dreamBubble->run(forever(sequence(bob({-10, -10}), bob({10, 10}))));
    } else {
        // It has gone on bobbing unseen, and waits for the popup to be out of the way.
        dreamBubble->run(sequence(delay(1), moveTo(0, kSlots[slot].bubble), scaleTo(0, 1)));
    }
}

// Works on the current slot, so it has to run before completePuzzle raises it.
void lm_dreamview::fallAsleep() {
    const Sleeper& sleeper = sleepers[slot];
    sleeper.snoring->restart();
    sleeper.face->stopAllActions();
    sleeper.face->setPicture(closedEyes(kSlots[slot].girl));
}

void lm_dreamview::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    logTouchPoint(point);
    // The touch that opens the popup goes on to pick a part at once, unless the object asks for a
    // fresh touch.
    if (!popup->isOpen() && isOnDream(point)) {
        openPopup();
        if (dreamObject(dreamt.back()).needsFreshTouch) return;
    } else if (popup->isOnCloseButton(point)) {
        return closePopup();
    }
    popup->pickAt(point);
}

void lm_dreamview::touchesMoved(const Touches& touches) {
    // Completion is tested before the drag, so a part that snaps in this move can finish the
    // puzzle only at a later one.
    if (popup->isComplete()) return completePuzzle();
    if (const DreamPart* snapped = popup->dragTo(touchPoint(touches))) {
        after(0.1f, &lm_dreamview::vocal_select);
        ShowParticle(snapped->burstPoint, 0.1f);
    }
}

// dreamt is empty until the first showdream, 4.5 seconds in, and openPopup reads its last entry,
// so an empty list has to be turned away here.
bool lm_dreamview::isOnDream(Vec2 point) const {
    return !dreamt.empty() && dreamBubble->isVisible() && dreamBubble->boundingBox().contains(point);
}

void lm_dreamview::openPopup() {
    logDebug("gd");
    settingPanel->SettingPenalHide();
    // Only the sounds depend on the gate; the popup opens either way.
    if (promptGate->admit()) {
        audio().playEffect("tap.mp3");
        audio().playEffect("insert the objects on their shadows .mp3");
    }
    popup->open(dreamt.back());
}

void lm_dreamview::closePopup() {
    audio().playEffect("tap.mp3");
    popup->close();
    settingPanel->SettingPenalShow();
}

void lm_dreamview::completePuzzle() {
    settingPanel->SettingPenalShow();
    dreamBubble->setVisible(false);
    dreamBubble->setScale(0);
    popup->shrinkAway();
    Show_PuzzleParticle(kFrameCentre, 0.7f);
    fallAsleep();

    // On the fourth puzzle slot goes from 3 to 4. After a second sleeptime speaks and showdream
    // celebrates, and next_action follows six seconds after that.
    if (++slot == kGirlCount) {
        after(1, &lm_dreamview::sleeptime);
    } else {
        popup->after(1, &DreamPopup::flush);
    }
    after(1, &lm_dreamview::showdream);
}

// The delayed method takes no argument, so the point waits in a field; a second call within the
// wait replaces it.
void lm_dreamview::ShowParticle(Vec2 point, float wait) {
    partBurstPoint = point;
    after(wait, &lm_dreamview::ShowToolCompleteParticle);
}

void lm_dreamview::ShowToolCompleteParticle() {
    burstAt(*partBurst, partBurstPoint);
}

void lm_dreamview::Show_PuzzleParticle(Vec2 point, float wait) {
    starPoint = point;
    after(wait, &lm_dreamview::Show_PuzzleCompleteParticle);
}

void lm_dreamview::Show_PuzzleCompleteParticle() {
    burstAt(*starBurst, starPoint);
}

void lm_dreamview::vocal_select() {
    audio().playEffect(randomOf(kPraise));
}

void lm_dreamview::sleeptime() {
    run(sequence(say({"wow you completd the tast you saw in the dream.mp3", 4.33f}), delay(0.1f),
                 say({"good night .mp3", 1.1f})));
}

void lm_dreamview::next_action() {
    progressionRule();
    returnToLevelMap();
}

}  // namespace lullamoor
