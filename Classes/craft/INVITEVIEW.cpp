/*
 * Runs the invitation screen, where the child picks from columns of thumbnails and the choices
 * land on a card. The buttons report to Menu_Action(), which sorts taps by tag and passes them to
 * a popup, a category or a choice. The card answers whether a chosen item is on now, and that
 * decides the sounds and sparkles. The busy flag holds back new choices while a prompt or popup
 * runs. Title, message and signature each raise a flag that is polled in every step; once all
 * three are up, Done lights and the card can be sent.
 */
#include "Classes/craft/INVITEVIEW.h"

#include <algorithm>

#include "Classes/kit/FilteringMenu.h"
#include "Classes/kit/MyEffect.h"
#include "Classes/kit/demoClass.h"

namespace lullamoor {
namespace {

// Category buttons carry kCategoryTagBase plus their number, so number 5 is 15, the checklist, 6
// is 16, the photo, and 8 is 18, the signature. The other categories are found in kCardOptions by
// tag.
enum Tag { kChecklistCategory = 15, kPhotoCategory = 16, kSignCategory = 18, kDelete = 2000, kDone };
constexpr int kCategoryTagBase = 10;
constexpr int kCategoryCount = 8;

constexpr Size kColumnWindow{131, 430};
constexpr float kSlideTime = 1;
// This only dims Done; the button still takes taps, and sendCard() turns them away until doneLit
// is set.
constexpr int kLockedOpacity = 150;
constexpr Rect checklistRect{762, 266, 1000, 200};

struct SparkleSpot {
    CardSparkle sparkle;
    const char* plist;
    Vec2 point;
};
constexpr const char* kSmallSparkle = "invitation_success_small.plist";
// A CardSparkle that is used needs an entry here, because particle_toolcomplete() looks its
// emitter up without a check and would find a null one.
constexpr std::array kSparkleSpots{
    SparkleSpot{CardSparkle::Title, kSmallSparkle, {520, 445}},
    SparkleSpot{CardSparkle::Choice, "invitation_success_big.plist", {647, 384}},
    SparkleSpot{CardSparkle::Message, kSmallSparkle, {512, 217}},
    SparkleSpot{CardSparkle::Checklist, kSmallSparkle, {822, 309}},
    SparkleSpot{CardSparkle::Sign, kSmallSparkle, {786, 174}},
};
// Shorter than the card's flight time of 0.5 seconds, so the sparkle starts 0.1 seconds before a
// picture lands.
constexpr float kSparkleDelay = 0.4f;

void click() {
    audio().playEffect("tap button.mp3");
}

Action dip(int times, float scale = 0.9f) {
    return repeat(times, sequence(scaleTo(0.1f, scale), scaleTo(0.1f, 1)));
}

void slideIn(ScrollView& column, float from, float to) {
    column.setContentOffset({0, from});
    column.setContentOffset({0, to}, kSlideTime);
}

}  // namespace

INVITEVIEW::INVITEVIEW()
    : LevelFrame({"LM_INVITE VIEW"}),
      cardLayer(add<InvitationCard>(50)),
      deleteButton(addCardButton("INVITATION_BACK_Delete_Button.png", kDelete, {333, 130})),
      doneButton(addCardButton("INVITATION_BACK_Right_Button.png", kDone, {625, 130})),
      toolbox(add<Node>(400)) {
    addBackground("INVITATION_Background.png");
    add<ParticleEmitter>(0, "cover_feathers.plist", kFrameCentre);
    doneButton->setOpacity(kLockedOpacity);

    toolbox->add<Sprite>(0, "INVITATION_PANALMAIN_Main.png", Vec2{151, 395});
    toolbox->add<Sprite>(0, "INVITATION_PANALMAIN_Second_panel.png", Vec2{151, 396});
    addCategories();
    CreateAllScroll();

    // Both popups must exist before the first touch, since isBusy() and touchesMoved() use the pad
    // without a null check.
    checklist = add<CardChecklist>(1000, toMenuAction());
    pad = add<SignaturePad>(1001, toMenuAction());
    for (const SparkleSpot& spot : kSparkleSpots) {
        sparkles[spot.sparkle] = addStoppedEmitter(10000, spot.plist, spot.point);
    }

    run(sequence(delay(0.5f), say({"let's make an invitation card .mp3", 2.32f})));
    after(2.5f, &INVITEVIEW::ActionFinished);
    everyStep(&INVITEVIEW::RightOpasityTrue);
}

Button::Callback INVITEVIEW::toMenuAction() {
    return [this](Button& button) { Menu_Action(button); };
}

Ptr<Button> INVITEVIEW::addCardButton(const char* picture, int tag, Vec2 position) {
    const auto menu = add<Menu>(50);
    menu->setPosition(position);
    return menu->add<Button>(0, picture, tag, toMenuAction());
}

// The list of buttons must not be empty, as the first one's height is the unit for the length of
// the scrolled content. That length covers the gaps too: the eight categories are given 11 button
// heights.
Ptr<ScrollView> INVITEVIEW::addColumn(Vec2 corner, const Menu::Buttons& buttons, float spacing, float menuY,
                                      float lengthInButtons) {
    auto column = toolbox->add<ScrollView>(1, kColumnWindow, ScrollView::Direction::Vertical);
    column->setPosition(corner);
    column->container().setContentSize({kColumnWindow.x, lengthInButtons * buttons.front()->contentSize().y});
    const auto menu = column->container().add<MenuPanel>(0, buttons);
    menu->alignVertically(spacing);
    menu->setPosition({60, menuY});
    return column;
}

void INVITEVIEW::addCategories() {
    Menu::Buttons buttons;
    for (int number = 1; number <= kCategoryCount; ++number) {
        buttons.push_back(std::make_shared<Button>("INVITATION_BACK_Button.png", kCategoryTagBase + number,
                                                   toMenuAction()));
        buttons.back()->add<Sprite>(990, formatted("INVITATION_PANALMAIN_%d.png", number), Vec2{63, 60});
    }
    slideIn(*addColumn({25, 190}, buttons, 30, 725, 11), 0, -890);
}

// Builds one column per family, all in the same place, so just one may be visible at a time. Items
// count from 1, which leaves 0 free to mean none on the card.
void INVITEVIEW::CreateAllScroll() {
    for (const CardOptions& options : kCardOptions) {
        const CardOptions::Column& column = options.column;
        Menu::Buttons thumbnails;
        for (int item = 1; item <= options.count; ++item) {
            thumbnails.push_back(std::make_shared<Button>(formatted(column.thumbnail, item),
                                                          options.tagBase + item, toMenuAction()));
            thumbnails.back()->setScale(column.thumbnailScale);
        }
        optionScrolls[options.family] =
            addColumn({155, 190}, thumbnails, column.spacing, column.menuY, column.lengthInThumbnails);
    }
    hideAllScroll();
    const CardOptions& titles = kCardOptions.front();
    optionScrolls[titles.family]->setVisible(true);
    slideIn(*optionScrolls[titles.family], 450, titles.column.openOffset);
}

void INVITEVIEW::hideAllScroll() {
    for (const auto& [family, column] : optionScrolls) column->setVisible(false);
}

// Touches

void INVITEVIEW::touchesBegan(const Touches& touches) {
    // Kept even while busy, because choose() hands this point to the card as the place a picture
    // flies in from.
    lastTouch = touchPoint(touches);
    // While the pad is open isBusy() is true, so a touch over the photo frame falls through to the
    // pad's colours.
    if (!isBusy() && cardLayer->photoFrame->boundingBox().contains(lastTouch)) {
        after(1, &INVITEVIEW::ActionFinished);
        askForPhoto("in TakeYourPICFrame");
    } else if (pad->pickColourAt(lastTouch)) {
        click();
    }
    if (!isBusy() && cardLayer->signArea->boundingBox().contains(lastTouch)) openPad(*cardLayer->signArea);
    // openPad() sets busy, so a touch that lies in both areas opens the pad and not the checklist
    // as well.
    if (!isBusy() && checklistRect.contains(lastTouch)) {
        busy = true;
        openChecklist();
    }
}

void INVITEVIEW::touchesMoved(const Touches& touches) {
    lastTouch = touchPoint(touches);
    pad->stroke(lastTouch, toLocal(touches.front().previous));
}

void INVITEVIEW::touchesEnded(const Touches& touches) {
    lastTouch = touchPoint(touches);
    logTouchPoint(lastTouch);
}

void INVITEVIEW::Menu_Action(Button& button) {
    const int tag = button.tag();
    logDebug("TagLog==%d", tag);
    // A second finger may still be resting on a button when the card goes.
    if (sent) return;

    // The order matters. Popup buttons are tested before isBusy(), because an open pad makes that
    // true and its own buttons would stop working. Whatever is left goes to useTool() and is
    // dropped while busy.
    if (tag == kSignCategory) {
        openPad(button);
    } else if (tag >= SignaturePad::kClose && tag <= SignaturePad::kAccept) {
        usePadButton(tag);
    } else if (tag >= CardChecklist::kFirstRowTag && tag < CardChecklist::kCloseTag) {
        checklist->toggle(tag - CardChecklist::kFirstRowTag);
    } else if (tag == CardChecklist::kCloseTag) {
        closeChecklist();
    } else if (!isBusy()) {
        useTool(button);
    }
}

void INVITEVIEW::useTool(Button& button) {
    const int tag = button.tag();
    switch (tag) {
        case kChecklistCategory: button.run(dip(3)); return openChecklist();
        case kPhotoCategory: return askForPhoto("gettag");
        // The wipe is put off to the scheduler, and sendCard() refuses while it is pending, so a
        // card about to be wiped is not sent.
        case kDelete: click(); return after(0, &INVITEVIEW::ResetMethod);
        case kDone: return sendCard();
    }
    // A tag is either a family's category or one of its thumbnails, from tagBase + 1 to tagBase +
    // count; tagBase itself belongs to no item.
    for (const CardOptions& options : kCardOptions) {
        if (tag == options.category.tag) openColumn(options, button);
        if (tag > options.tagBase && tag <= options.tagBase + options.count) choose(options, button);
    }
}

// Choices

void INVITEVIEW::openColumn(const CardOptions& options, Button& category) {
    praiseFonts = options.category.praiseFonts;
    click();
    stayBusy(options.category.prompt.seconds);
    hideAllScroll();
    optionScrolls[options.family]->setVisible(true);
    slideIn(*optionScrolls[options.family], 500, options.column.openOffset);
    play(options.category.prompt);
    category.run(dip(2));
}

// Passes a tapped thumbnail to the card and reacts to the answer. An item that went on gets its
// sound, a sparkle and perhaps praise. One that came off gets a click and ends the busy time
// early, as no praise follows; a colour that came off gets no click and stays busy for the full
// time.
void INVITEVIEW::choose(const CardOptions& options, Button& thumbnail) {
    const CardOptions::Response& response = options.response;
    thumbnail.run(dip(1, 0.8f));
    // With |= a choice from another family leaves a raised flag alone; ResetMethod() lowers it.
    titleDone |= options.family == CardFamily::Titles;
    messageDone |= options.family == CardFamily::Messages;
    stayBusy(response.busyFor);

    if (cardLayer->toggle(options, thumbnail.tag() - options.tagBase, lastTouch)) {
        audio().playEffect(response.sound);
        after(kSparkleDelay, &INVITEVIEW::particle_toolcomplete, response.sparkle);
        if (response.praiseAfter) after(*response.praiseAfter, &INVITEVIEW::RanDomeSound);
    } else if (options.family != CardFamily::Colours) {
        busy = false;
        click();
    }
}

void INVITEVIEW::RanDomeSound() {
    const std::array praises{"amazing job .mp3",
                             "fantastic choice .mp3",
                             "great choice .mp3",
                             "nice .mp3",
                             "weldone.mp3",
                             "great job .mp3",
                             praiseFonts ? "nice fonts .mp3" : "looks so colorful .mp3"};
    audio().playEffect(randomOf(praises));
}

void INVITEVIEW::particle_toolcomplete(CardSparkle sparkle) {
    sparkles[sparkle]->restart();
    audio().playEffect("6. sparkle for toys.mp3");
}

void INVITEVIEW::stayBusy(float seconds) {
    busy = true;
    after(seconds, &INVITEVIEW::ActionFinished);
}

void INVITEVIEW::ActionFinished() {
    busy = false;
}

// The two popups

void INVITEVIEW::popupOpened() {
    audio().playEffect("open popUp window.mp3");
    scrollMoveStop = 1;
    settingPanel->SettingPenalHide();
}

// Undoes popupOpened() and also clears busy, which popupOpened() does not touch.
void INVITEVIEW::popupClosed() {
    click();
    busy = false;
    scrollMoveStop = 0;
    settingPanel->SettingPenalShow();
}

void INVITEVIEW::openPad(Node& tapped) {
    popupOpened();
    pad->open();
    busy = true;
    run(sequence(delay(0.5f), say({"write your name .mp3", 1.56f})));
    tapped.run(dip(3));
}

// Close throws away the drawing but leaves a signature that is already on the card, Clear removes
// both and keeps the pad open, and Accept puts the drawing on the card and counts it towards Done.
void INVITEVIEW::usePadButton(int tag) {
    if (!pad->isOpen()) return;
    switch (tag) {
        case SignaturePad::kClose:
            popupClosed();
            pad->close(0.5f);
            pad->clear();
            break;
        case SignaturePad::kClear:
            click();
            pad->clear();
            cardLayer->removeSignature();
            break;
        case SignaturePad::kAccept:
            popupClosed();
            pad->close(0.1f);
            after(kSparkleDelay, &INVITEVIEW::particle_toolcomplete, CardSparkle::Sign);
            cardLayer->showSignature(pad->capture());
            signatureDone = true;
            break;
    }
}

void INVITEVIEW::openChecklist() {
    popupOpened();
    checklist->open();
}

// Ticks reach the card only here, not while rows are being toggled. With two rows ticked the count
// is 2 and the card sparkles; with none ticked the card's old ticks vanish without a sparkle.
void INVITEVIEW::closeChecklist() {
    popupClosed();
    checklist->close();
    const auto ticked = checklist->rowTicked();
    cardLayer->showTicks(ticked);
    if (std::ranges::count(ticked, true) > 0) {
        after(kSparkleDelay, &INVITEVIEW::particle_toolcomplete, CardSparkle::Checklist);
    }
}

// The camera

void INVITEVIEW::askForPhoto(const char* logLine) {
    click();
    // No picture is taken from the camera call below, so Start_Schedule() watches Photo_Capture in
    // every step until it is raised.
    everyStep(&INVITEVIEW::Start_Schedule);
    logDebug("%s", logLine);
    demoClass::callActivity("OpenCamaraFullScreen");
    logDebug("OpenCamaraFullScreen CALLED");
}

void INVITEVIEW::Start_Schedule() {
    if (!Photo_Capture) return;
    logDebug("the camera has a photo");
    // Lowered at once, so that the next request does not take this photo for a new one.
    Photo_Capture = false;
    after(1, &INVITEVIEW::GetPhoto);
    cancel(&INVITEVIEW::Start_Schedule);
}

void INVITEVIEW::GetPhoto() {
    logDebug("fetching the photo");
    if (auto picture = loadSavedPicture("full_screen_photo.png")) cardLayer->showPhoto(std::move(picture));
}

// Delete and Done

void INVITEVIEW::RightOpasityTrue() {
    // doneLit makes this happen once; without it the pulse would be started anew in every step.
    if (doneLit || !(titleDone && messageDone && signatureDone)) return;
    doneLit = true;
    doneButton->setOpacity(255);
    doneButton->run(pulse(0.1f, 0.9f));
}

void INVITEVIEW::ResetMethod() {
    doneLit = titleDone = messageDone = signatureDone = false;
    doneButton->setOpacity(kLockedOpacity);
    // The pulse must stop before the scale is set, or it could go on changing it.
    doneButton->stopAllActions();
    doneButton->setScale(1);
    cardLayer->wipe();
    checklist->untickAll();
}

void INVITEVIEW::sendCard() {
    if (!doneLit || isScheduled(&INVITEVIEW::ResetMethod)) return;
    sent = true;
    click();
    setTouchEnabled(false);
    checklist->close();
    toolbox->setPosition(offStagePoint);
    deleteButton->setVisible(false);
    doneButton->setVisible(false);
    // The card's moves take 0.5 + 0.5 + 2 * 1 = 3 seconds, and the celebration is timed to begin
    // as they end, so change both together.
    cardLayer->run(sequence(delay(0.5f), moveTo(0.5f, {-150, 0}),
                            repeat(2, sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1)))));
    after(3, &INVITEVIEW::levelCmptPartcle);
}

void INVITEVIEW::levelCmptPartcle() {
    settingPanel->SettingPenalHide();
    celebrate(111090);
    progressionRule();
    after(1.5f, &INVITEVIEW::NavigationTOlevelscreen);
}

void INVITEVIEW::NavigationTOlevelscreen() {
    returnToLevelMap();
}

}  // namespace lullamoor
