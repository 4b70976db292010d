/*
 * Runs the title screen, from settling the language through the entry animations to the touches
 * that lead on to the level map. The language is settled while the base class is being set up and
 * once more before the title picture is chosen. Touch starts off and comes on after 2.2 seconds;
 * from then on touchesBegan gives a touch to one handler at most, and Play, sound and title each
 * have a flag that locks them briefly. Music is a global switch shared with the settings panel, so
 * it is respected on arrival.
 */
#include "Classes/shell/MainScreen.h"

#include "Classes/kit/IdleExpressionCycle.h"
#include "Classes/kit/MyEffect.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/kit/demoClass.h"
#include "Classes/shell/GameApp.h"
#include "Classes/shell/Language.h"

namespace lullamoor {
namespace {

// In the order of Language, one row each; the last is the fallback. The default number 13 lies
// beyond English, which is 10, and so picks row 10, mainscreen_title.png.
constexpr Localised<const char*> kTitles{"Chinese(Simplified).png",
                                         "French.png",
                                         "German.png",
                                         "Spanish.png",
                                         "Russian.png",
                                         "Korean.png",
                                         "Japanese.png",
                                         "Dutch.png",
                                         "Arabic.png",
                                         "Hindi.png",
                                         "mainscreen_title.png"};

constexpr Clip kGameName{"lullamoor.mp3", 2};

/// From here on the texts follow the stored choice or are English; the device's language was for the host.
void settleLanguage() {
    const auto chosen = chosenLanguage();
    LanguageID = chosen.value_or(kDefaultLanguageID);
    if (chosen) logDebug("LanguageID IsLocalAppLanguage true %d", LanguageID);
    demoClass::My_LanguageCodeIs(LanguageID);
}

/// The host hears of the language before the screen is reported.
Prologue titlePrologue() {
    settleLanguage();
    return {.screenName = "Main Screen",
            .hidesHomeScreenPopup = false,
            .followsViewScale = false,
            .startsWithTouch = false};
}

}  // namespace

MainScreen::MainScreen() : SceneFrame(titlePrologue()) {
    demoClass::ZemPromotion_ShowHomeScreenPopup(true);
    demoClass::ZemPromotion_ShowMoreButton();
    addBackground("mainscreen_bg.png");
    run(sequence(delay(0.7f), say(kGameName)));
    after(2.2f, &MainScreen::touch_enable);

    leftGirl = addGirl("mainscreen_leftchar.json", "mainscreen_leftchar.atlas", {243, 286});
    rightGirl = addGirl("mainscreen_rightchar.json", "mainscreen_rightchar.atlas", {819, 279});
    // The unequal intervals keep the girls from moving in step: the left one starts at 1, 9 and 17
    // seconds, the right one at 2, 10.3 and 18.6.
    schedule({.interval = 8, .firstDelay = 1}, &MainScreen::random_animation_left);
    schedule({.interval = 8.3f, .firstDelay = 2}, &MainScreen::random_animation_right);

    settleLanguage();
    logDebug("%d", LanguageID);
    addProps();
    addTitleAndButtons();

    audio().playMusic("SCREEN 1.mp3");
    // The music is started even when switched off, at volume 0, so that sound_action needs only to
    // raise the volume.
    if (Music != 1) {
        audio().setMusicVolume(0);
        soundParticle->stop();
    }
    every(2.5f, &MainScreen::Button_Effects);
    every(3, &MainScreen::ScaleMyView);
}

Ptr<Skeleton> MainScreen::addGirl(const char* json, const char* atlas, Vec2 position) {
    auto girl = add<Skeleton>(6, json, atlas, position);
    girl->setScale(0.35f);
    girl->queue("Ideal");
    return girl;
}

void MainScreen::addProps() {
    addFallingFeathers();
    leftPillow = {add<Sprite>(1, "mainscreen_pillow (2).png", Vec2{100, 22}),
                  addStoppedEmitter(2, "pillow.plist", {100, 22})};
    rightPillow = {add<Sprite>(1, "mainscreen_pillow (2).png", Vec2{808, 12}),
                   addStoppedEmitter(2, "pillow.plist", {806, 53})};
    playPuff = addStoppedEmitter(2, "pillow.plist", {533, 349});
    soundParticle = add<ParticleEmitter>(2, "sound.plist", Vec2{915, 177});
    cookies = add<Sprite>(0, "mainscreen_coockies.png", Vec2{439, 97});
    bigPillow = {add<Sprite>(0, "mainscreen_pillow.png", Vec2{380, 282}),
                 addStoppedEmitter(2, "pillow.plist", {380, 220})};
}

void MainScreen::addTitleAndButtons() {
    title = add<Sprite>(1, inOurLanguage(kTitles), Vec2{523, 1100});
    title->setAnchor({0.5f, 0});
    title->run(sequence(delay(1), bounceOut(moveTo(0.7f, {531, 399}))));

    playButton = add<Sprite>(1, "mainscreen_play.png", Vec2{533, 92});
    playButton->setScale(0);
    playButton->run(sequence(delay(1), together(backInOut(moveTo(0.7f, {529, 348})), scaleTo(0.7f, 1))));

    soundButton = add<Sprite>(0, "mainscreen_sound.png", Vec2{1200, 177});
    soundButton->run(sequence(delay(1.5f), backInOut(moveTo(0.8f, {915, 177}))));
}

// The order settles overlaps: Play goes first, then the pillows, the sound switch and the title. A
// locked button does not use up the touch, which goes on to the later checks.
void MainScreen::touchesBegan(const Touches& touches) {
    const Vec2 point = touchPoint(touches);
    logDebug(" POSX --> %3.0f , POSY-->%3.0f  ", point.x, point.y);

    if (playReady && playButton->boundingBox().contains(point)) return pressPlay();
    for (const Pillow* pillow : {&leftPillow, &rightPillow, &bigPillow}) {
        if (!pillow->picture->boundingBox().contains(point)) continue;
        if (pillow != &bigPillow) pillow->picture->run(nudge(0.2f));
        return pillow->puff->restart();
    }
    if (soundReady && soundButton->boundingBox().contains(point)) return pressSound();
    if (titleReady && title->boundingBox().contains(point)) pressTitle();
}

void MainScreen::backKeyPressed() {
    demoClass::callActivity("getInstance");
    logDebug("Back Key Click");
}

// Touch goes off for the whole screen, so nothing more can be pressed in the second before
// next_action leaves for the level map.
void MainScreen::pressPlay() {
    audio().playEffect("Play Button.mp3");
    playPuff->restart();
    playReady = false;
    setTouchEnabled(false);
    after(1, &MainScreen::active);
    playButton->run(rotateTo(0.6f, 720));
    after(1, &MainScreen::next_action);
}

// The lock lasts 1 second and the wiggle 0.4, so one wiggle ends before the next can begin, and
// the equal turns bring the button back upright.
void MainScreen::pressSound() {
    audio().playEffect("Other button.mp3");
    soundReady = false;
    after(1, &MainScreen::sound_active);
    soundButton->run(sequence(rotateBy(0.2f, -10), rotateBy(0.2f, 10)));
    sound_action();
}

void MainScreen::pressTitle() {
    audio().playEffect(kGameName.file);
    titleReady = false;
    after(2, &MainScreen::title_active);
    // Clears actions still running, such as a nudge from Button_Effects, which could work against
    // this one. The three steps take 1.5 seconds, within the 2 second lock, and end at full size
    // with the tilt undone.
    title->stopAllActions();
    title->run(
        sequence(scaleTo(0.5f, 0.6f), rotateBy(0.5f, -10), together(scaleTo(0.5f, 1), rotateBy(0.5f, 10))));
}

void MainScreen::sound_action() {
    if (Music == 1) {
        // Off silences only the music; effects keep the volume they had.
        Music = 0;
        audio().playEffect("Other button.mp3");
        audio().setMusicVolume(0);
        soundParticle->stop();
    } else {
        Music = 1;
        soundParticle->restart();
        audio().setMusicVolume(kMusicVolume);
        audio().setEffectsVolume(1);
    }
}

void MainScreen::Button_Effects() {
    // One draw serves both buttons, so they never get the strong nudge together: 2 gives it to
    // Play, 0 to the sound button and 1 to neither.
    const int draw = randomBelow(3);
    playButton->run(nudge(draw == 2 ? 0.4f : 0.2f));
    soundButton->run(nudge(draw == 0 ? 0.4f : 0.2f));
    bigPillow.picture->run(nudge(0.8f));
    cookies->run(nudge(0.6f));
    title->run(nudge(0.8f));
}

// The same list runs each time; nothing is drawn by chance.
void MainScreen::random_animation_left() {
    playRun(*leftGirl, {"Ideal_EB", "Ideal_EB", "Jump_Cycle", "Ideal_EB", "Ideal", "Ideal_EB",
                        "Jump_Cycle_EB", "Ideal"});
}

void MainScreen::random_animation_right() {
    playRun(*rightGirl,
            {"Ideal_EB", "Jump_Cycle_EB", "Ideal_EB", "Ideal", "Ideal_EB", "Jump_Cycle", "Ideal", "Ideal"});
}

}  // namespace lullamoor
