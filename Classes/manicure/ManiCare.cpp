/*
 * Runs the close-up of one hand. What the record still lacks decides which tool a touch may take:
 * the dropper until all nails are cleaned, then the file, then the two palettes. Moves carry the
 * tool to a nail, and the record is written before the nail's picture changes, with sounds and
 * bursts timed to fit. Lifting the finger sends a held tool home. A check on every step notices
 * the finished hand and makes the back button pulse.
 */
#include "Classes/manicure/ManiCare.h"

#include <utility>

#include "Classes/kit/MyEffect.h"
#include "Classes/manicure/ManiCareFirst.h"

namespace lullamoor {
namespace {

/// Where each nail's effects appear.
struct NailPoints {
    Vec2 ring;
    Vec2 cleanedBurst;
    Vec2 filedBurst;
    Vec2 sparkle;
};

constexpr PerNail<NailPoints> kNailPoints{{
    {{408, 428}, {405, 424}, {408, 423}, {408, 427}},
    {{565, 674}, {563, 669}, {561, 693}, {564, 669}},
    {{700, 703}, {698, 697}, {699, 733}, {699, 704}},
    {{819, 646}, {818, 643}, {823, 672}, {821, 640}},
    {{958, 505}, {957, 503}, {967, 520}, {954, 504}},
}};

// Tags run from 1001 to 1010 for bottles and from 2001 to 2005 for designs. The ranges must stay
// apart, as Menu_Action tells a colour from a design by the tag alone.
constexpr NailPalette::Contents kBottles{kColourCount, 1000, "ManiCure_Panal2_Thumb_Nail_bottle_%d.png",
                                         {55, 50},     1093, -1093};
constexpr NailPalette::Contents kDesignThumbs{kDesignCount, 2000, "ManiCure_Panal2_Thumb_0%d.png",
                                              {47, 50},     540,  -593};
// Counted from 1 like all colours, so it is entry 6 of the polish colours.
constexpr int kYellow = 7;

constexpr int kPaletteZ = 22;
constexpr int kToolZ = 100;
constexpr int kBrushZ = 500;
constexpr int kTopZ = 10000;

constexpr Clip kCleanPrompt{"apply the drops of nail cleaner .mp3", 2.4f};
constexpr Clip kFilePrompt{"with the help of filer shape the nails .mp3", 2.68f};
constexpr Clip kDrip{"drop.mp3", 0.21f};

/// Cleaning draws from the first three, painting from all five. The gaps are silence.
constexpr std::array<const char*, 5> kPraise{"wow.mp3", nullptr, "nice job .mp3", "suitable .mp3", nullptr};

void click() {
    audio().playEffect("tap button.mp3");
}

}  // namespace

ManiCare::ManiCare(Hand which)
    : LevelFrame({which == Hand::Left ? "LM_ManiCare" : "LM_ManiCAREView2"}), state(HandState::of(which)) {
    addBackground("Manicure_ViewBackground_ipad.png");
    add<ParticleEmitter>(0, "cover_feathers.plist", kFrameCentre);
    hand = add<LargeHand>(0, state);
    CreateScroll();
    addToolPanel();
    backButton = add<Sprite>(kTopZ, "MANICARE_back.png", Vec2{866, 717});
    if (which == Hand::Right) backButton->setScale(0.8f);

    for (const NailSlot slot : kNailSlots) {
        nailHints[slot] = add<HintAnimation>(HintAnimation::kZ);
        sparkles[slot] = addStoppedEmitter(kTopZ, "DUSparkle.plist", kNailPoints[slot].sparkle);
        sparkles[slot]->setScale({0.3f, 0.5f});
    }
    particleLayer = add<ParticleSetup>(ParticleSetup::kZ);

    touchOffFor(kCleanPrompt.seconds);
    if (!state.allCleaned()) run(sequence(delay(0.5f), say(kCleanPrompt)));
    // A hand finished on an earlier visit pulses from the start, because the check on every step
    // does nothing once completion has been shown.
    if (state.completionShown) pulseBackButton();
    everyStep(&ManiCare::scallingSettingbtn);
}

void ManiCare::CreateScroll() {
    paletteFrame = add<Sprite>(0, "ManiCure_Panal2_Panel_2.png", Vec2{169, 398});
    paletteFrame->setVisible(false);
    // This sprite stays hidden. Its stretched box marks the region in which touchesMoved takes a
    // moving finger to be scrolling.
    paletteArea = add<Sprite>(0, "ManiCure_Panal2_Panel_2.png", Vec2{160, 398});
    paletteArea->setScale({1.2f, 3});
    paletteArea->setVisible(false);

    const auto onPick = [this](const Button& item) { Menu_Action(item); };
    polishScroll = add<NailPalette>(kPaletteZ, kBottles, onPick);
    designScroll = add<NailPalette>(kPaletteZ, kDesignThumbs, onPick);
}

void ManiCare::addToolPanel() {
    add<Sprite>(0, "ManiCure_Panal1_Panel_1.png", Vec2{105, 403});
    dropperButton = add<ToolButton>(0, 1, Vec2{105, 567});
    fileButton = add<ToolButton>(0, 2, Vec2{105, 455});
    polishButton = add<ToolButton>(0, 3, Vec2{105, 345});
    designButton = add<ToolButton>(0, 4, Vec2{105, 240});
    lightTools();

    dropper = add<Dropper>(kToolZ);
    cutter = add<NailFile>(kToolZ);
    polishBrush = add<NailBrush>(kBrushZ, "Tool_Use_NailPolish_polishBrush%d.png");
    designBrush = add<NailBrush>(kBrushZ, "Tool_Use_Textture_brush_%d.png");
}

/// Only the tools whose turn it is are bright.
void ManiCare::lightTools() {
    // Dimming all four first means that each stage below only has to name what it lights. The
    // stage is read from the record, so call this after the record has changed.
    for (const auto& button : {dropperButton, fileButton, polishButton, designButton}) button->dim();
    if (!state.allCleaned()) {
        dropperButton->light();
        fileButton->dimIconOnly();
    } else if (!state.allFiled()) {
        fileButton->light();
    } else {
        polishButton->light();
        designButton->light();
    }
}

// Touches

void ManiCare::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    // The button is hidden while a tool is carried, and its box would still contain the point, so
    // visibility is tested too.
    if (backButton->isVisible() && backButton->boundingBox().contains(point)) {
        click();
        director().turnPageTo(ManiCareFirst::scene(), 1);
    }
    if (!state.allCleaned()) {
        takeDropper(point);
        // When this cleans the last nail, the filing branch is not entered until the next touch.
        if (const auto slot = dropper->squeezedAt(point)) clean(*slot);
    } else if (!state.allFiled()) {
        takeFile(point);
    } else if (polishButton->offersToolAt(point)) {
        openPalette(*polishScroll, "color the nails .mp3");
    } else if (designButton->offersToolAt(point)) {
        openPalette(*designScroll, "choose the best designs.mp3");
    }
}

void ManiCare::touchesMoved(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    if (dropper->isHeld()) carryDropper(point);
    if (cutter->isHeld()) carryFile(point);

    // Until it has left the palette, the finger is only scrolling.
    if (scrollMoveStop == 0 && paletteArea->boundingBox().contains(point)) return;
    for (const auto& brush : {polishBrush, designBrush}) {
        if (brush->inHand() != 0) stroke(*brush, point);
    }
}

void ManiCare::touchesEnded(const Touches&) {
    scrollMoveStop = 0;
    strokeSoundPlayed = false;
    showCornerButtons(true);
    // A dropper that has snapped over a nail, or lies after its drop, is not held and so stays
    // where it is when the finger lifts.
    if (dropper->isHeld()) {
        dropper->flyHome(0);
        returnToPanel(*dropperButton);
    }
    if (cutter->isHeld()) {
        cutter->flyHome(0);
        returnToPanel(*fileButton);
    }
    for (const auto& brush : {polishBrush, designBrush}) {
        if (brush->inHand() == 0) continue;
        // Putting a brush away also drops its pick, so each new touch needs a new choice from the
        // palette. The 0.7 seconds without touches outlast the brush's flight of 0.5.
        brush->putAway();
        touchOffFor(0.7f);
    }
}

void ManiCare::returnToPanel(ToolButton& button) {
    button.light();
    // The icon returns after 0.5 seconds, when the file's flight ends, and touches come back 0.1
    // seconds later.
    button.showIconAfter(0.5f);
    touchOffFor(0.6f);
    Hidehintall();
}

// Cleaning

void ManiCare::takeDropper(Vec2 point) {
    // The dropper can be taken from its button or picked up from where it was left after a drop.
    if (!dropperButton->offersToolAt(point) && !dropper->liesAt(point)) return;
    click();
    dropperButton->handOut();
    dropper->holdAt(point);
    ringNailsNotYet(state.cleaned);
}

void ManiCare::carryDropper(Vec2 point) {
    showCornerButtons(false);
    dropper->carryTo(point);
    for (const NailSlot slot : kNailSlots) {
        // Cleaned nails are skipped, so the dropper can pass over them to reach one that is still
        // dirty.
        if (state.cleaned[slot] || !dropper->reaches(slot)) continue;
        dropper->snapOver(slot);
        // All rings go first, so that the only one left is on the bulb, where the child should
        // press next.
        Hidehintall();
        nailHints[slot]->RoundHint(dropper->bulbPoint(), 0);
        return showCornerButtons(true);
    }
}

void ManiCare::clean(NailSlot slot) {
    // Marked before anything else, so that the check at the end counts this nail as well.
    state.cleaned[slot] = true;
    nailHints[slot]->HideRoundHint();
    click();
    dropper->squeeze();
    run(sequence(delay(0.1f), say(kDrip)));
    praiseDivisor = 3;
    after(kDrip.seconds, &ManiCare::RandomeSound);
    // The dirt and the burst share the wait of 0.8 seconds, and touches stay off for a full second
    // to cover both.
    hand->washOffDirt(slot, 0.8f);
    particleLayer->ResetParticle(false, kNailPoints[slot].cleanedBurst, 0.8f);
    touchOffFor(1);
    if (state.allCleaned()) finishCleaning();
}

void ManiCare::finishCleaning() {
    dropper->flyHome(1);
    // Half a second after the dropper sets out at 1 second, its icon is back on the button.
    dropperButton->showIconAfter(1.5f);
    // The last nail is already marked, so this now lights the file.
    lightTools();
    run(sequence(delay(0.5f), say(kFilePrompt)));
}

// Filing

void ManiCare::takeFile(Vec2 point) {
    // Only a file taken from its button brings up the rings. One picked up from beside a nail is
    // just held again.
    if (fileButton->offersToolAt(point)) {
        fileButton->handOut();
        ringNailsNotYet(state.filed);
    } else if (!cutter->liesAt(point)) {
        return;
    }
    click();
    cutter->holdAt(point);
}

void ManiCare::carryFile(Vec2 point) {
    showCornerButtons(false);
    cutter->holdAt(point);
    for (const NailSlot slot : kNailSlots) {
        // Filing lets go of the file, so later moves of the same touch no longer carry it and the
        // loop must end here.
        if (!state.filed[slot] && cutter->reaches(slot)) return file(slot);
    }
}

void ManiCare::file(NailSlot slot) {
    state.filed[slot] = true;
    Hidehintall();
    showCornerButtons(true);
    cutter->file(slot);
    hand->smoothEdge(slot, NailFile::kFilingTime);
    particleLayer->ResetParticle(false, kNailPoints[slot].filedBurst, NailFile::kFilingTime);
    // Three seconds of filing and half a second more make 3.5. After the last nail that is also
    // when the file has flown home and its icon returns.
    touchOffFor(NailFile::kFilingTime + 0.5f);
    if (state.allFiled()) finishFiling();
}

void ManiCare::finishFiling() {
    cutter->flyHome(NailFile::kFilingTime);
    fileButton->showIconAfter(NailFile::kFilingTime + 0.5f);
    lightTools();
}

// Painting

void ManiCare::openPalette(NailPalette& palette, const char* prompt) {
    // Rising takes 1.5 seconds in all, so ignoring further requests for 2 seconds keeps a palette
    // from starting over halfway.
    if (toolBusy) return;
    toolBusy = true;
    after(2, &ManiCare::ActionFinished);
    click();
    audio().playEffect(prompt);
    paletteFrame->setVisible(true);
    // Both palettes stand in the same place, so both are hidden before one opens.
    polishScroll->setVisible(false);
    designScroll->setVisible(false);
    palette.open();
}

void ManiCare::Menu_Action(const Button& item) {
    // Tag 2003 lies above 2000 and dips the design brush in 3; tag 1007 dips the polish brush in
    // 7.
    if (item.tag() > kDesignThumbs.tagBase) {
        designBrush->dip(item.tag() - kDesignThumbs.tagBase);
    } else {
        polishBrush->dip(item.tag() - kBottles.tagBase);
    }
    // Each pick lets every nail earn its praise once more, even one painted before.
    nailFreshForPick.fill(true);
    praiseDivisor = 5;
}

void ManiCare::stroke(NailBrush& brush, Vec2 point) {
    // Moves arrive many times in a touch, but the click sounds only on the first; touchesEnded
    // resets the flag.
    if (!std::exchange(strokeSoundPlayed, true)) click();
    scrollMoveStop = 1;
    showCornerButtons(false);
    brush.holdAt(point);

    const auto slot = hand->nailMeeting(brush.bristles());
    if (!slot) return;
    const bool isPolish = &brush == polishBrush.get();
    // This repeats for each move over the nail, which does no harm because the same pick gives the
    // same result.
    isPolish ? state.applyColour(*slot, brush.inHand()) : state.applyDesign(*slot, brush.inHand());
    hand->coloremaintain(*slot);

    // Yellow on the ring finger is praised without delay; any other pairing, and any design, waits
    // 0.3 seconds.
    const bool praisedAtOnce = isPolish && brush.inHand() == kYellow && slot == kRingFinger;
    rewardFirstTouch(*slot, praisedAtOnce ? 0 : 0.3f);
}

void ManiCare::rewardFirstTouch(NailSlot slot, float praiseWait) {
    // Reading and clearing the flag in one step limits the reward to the first contact after a
    // pick.
    if (!std::exchange(nailFreshForPick[slot], false)) return;
    after(praiseWait, &ManiCare::RandomeSound);
    audio().playEffect("nail paint.mp3");
    sparkles[slot]->restart();
}

void ManiCare::scallingSettingbtn() {
    // Setting completionShown below makes this true from then on, so the pulse is started only
    // once per visit.
    if (state.completionShown || !state.isFinished()) return;
    state.completionShown = state.complete = true;
    pulseBackButton();
}

// Guidance

void ManiCare::pulseBackButton() {
    backButton->run(pulse(0.5f, 0.9f));
}

void ManiCare::ringNailsNotYet(const PerNail<bool>& done) {
    for (const NailSlot slot : kNailSlots) {
        if (!done[slot]) nailHints[slot]->RoundHint(kNailPoints[slot].ring, 0);
    }
}

void ManiCare::Hidehintall() {
    for (const auto& hint : nailHints) hint->HideRoundHint();
}

/// They would be in the way of a tool on the upper nails.
void ManiCare::showCornerButtons(bool shown) {
    shown ? settingPanel->SettingPenalShow() : settingPanel->SettingPenalHide();
    backButton->setVisible(shown);
}

void ManiCare::RandomeSound() {
    // A null entry is a silent draw: one in three while cleaning, two in five while painting.
    if (const char* praise = kPraise.at(randomBelow(praiseDivisor))) audio().playEffect(praise);
}

}  // namespace lullamoor
