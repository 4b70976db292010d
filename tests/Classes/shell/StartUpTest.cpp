/*
 * Launches the game and checks what it tells the host, the store and the log, and how the title
 * and map behave just after. The player records events by channel, so order is checked within a
 * channel and not between channels. Tests that need a device language or a data folder build their
 * own player, since both are given at construction.
 */
#include <cmath>

#include "Classes/kit/AndroidJNI.h"
#include "tests/support/GameTest.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace testing;

using StartUpTest = GameTest;

TEST_F(StartUpTest, TellsTheHostAndTheStoreEverythingInOrder) {
    player.goToMap();
    // The whole list must match, so one extra or repeated message fails the test as surely as a
    // missing one.
    EXPECT_THAT(player.events("store"),
                ElementsAre("AdScaleRatio 1.0", "Scale_Ratio 1.0", "Ad_Gravity_Bottom true", "levelNoSeq 1"));
    EXPECT_THAT(player.events("host"),
                ElementsAre("getCurrentLanguage", "call_multilang 13", "hideMore",                   // splash
                            "call_multilang 13", "mainScreenTrue", "showMore", "call_multilang 13",  // title
                            "mainScreenFalse", "showMore", "showInterstitialAd"));                   // map
    EXPECT_THAT(player.events("screen"), ElementsAre("Main Screen", "LM_Level screen"));
    EXPECT_THAT(player.events("music"), ElementsAre("SCREEN 1.mp3"));
}

TEST(Language, TheDeviceLanguageReachesOnlyTheHost) {
    // The code ga gets 13, the same number the host is told in a default launch.
    for (const auto& [code, number] : {std::pair{"zh", "54"}, {"hr", "22"}, {"fr", "19"}, {"ga", "13"}}) {
        Player player({.language = code});
        player.wait(4);
        // Entry 0 is the question about the current language, so the number comes second.
        EXPECT_EQ(player.events("host").at(1), std::string("call_multilang ") + number);
        EXPECT_TRUE(player.sees("mainscreen_title.png"));
    }
}

TEST(Language, AStoredChoicePicksTheTitle) {
    const std::pair<int, const char*> titles[]{
        {0, "Chinese(Simplified).png"}, {4, "Russian.png"}, {9, "Hindi.png"}, {-3, "mainscreen_title.png"}};
    for (const auto& [language, title] : titles) {
        Player player({.language = "fr"});
        // Stored before the first wait, so that the choice is in place when the launch runs its
        // frames.
        settings().setBool("IsLocalAppLanguage", true);
        settings().setInt("MyMultiLanguageID", language);
        player.wait(4);
        // With a stored choice the host is not asked for its language first, and the device's
        // French, which would be 19, is passed over. Even -3 is passed on unchanged, though the
        // title falls back to the default picture.
        EXPECT_EQ(player.events("host").at(0), "call_multilang " + std::to_string(language));
        EXPECT_TRUE(player.sees(title)) << title;
    }
}

TEST(Progress, SurvivesARestart) {
    const TemporaryFolder data;
    // This player is a temporary and is gone by the end of the statement, so the next one opens
    // the folder as a fresh launch. The folder itself must outlive both.
    Player({.dataFolder = data.path()}).unlockUpTo(2);

    Player again({.dataFolder = data.path()});
    again.goToMap();
    EXPECT_EQ(again.storedLevel(), 0) << "launch must leave stored progress alone";
    again.openLevel(2);
    EXPECT_EQ(again.screen(), "Character Selection2");
}

TEST_F(StartUpTest, TitleTakesNoTouchUntilItHasSettledAndHandsTheBackKeyToTheHost) {
    player.waitForScreen(Player::kTitle);
    player.wait(2);
    player.tapOn("mainscreen_play.png");
    player.back();
    player.wait(2);
    EXPECT_EQ(player.screen(), Player::kTitle);
    // The last back() reads the newest event of the list; it does not press the key.
    EXPECT_EQ(player.events("host").back(), "getInstance");
    player.snapshot("title");
}

TEST_F(StartUpTest, MusicSwitchedOffStaysOffThroughTheBackgroundAndTheMap) {
    player.wait(4.5);
    player.tapOn("mainscreen_sound.png");
    // Had this tap counted, the music would be on again and the volume above 0.
    player.tapOn("mainscreen_sound.png");  // Too soon to count.
    EXPECT_EQ(player.speaker().musicVolume, 0);

    player.runtime().enterBackground();
    EXPECT_TRUE(player.speaker().effectsPaused && player.speaker().musicPaused);
    // The background silences the effects too, and only they come back at full volume on return.
    EXPECT_EQ(player.speaker().effectsVolume, 0);
    player.runtime().enterForeground();
    EXPECT_EQ(player.speaker().effectsVolume, 1);

    player.goToMap();
    player.back();
    player.wait(3);
    EXPECT_EQ(player.speaker().musicVolume, 0);
    // One tap brings the music back, so the switch itself had stayed off all along.
    player.tapOn("mainscreen_sound.png");
    EXPECT_FLOAT_EQ(player.speaker().musicVolume, 0.3f);
}

TEST_F(StartUpTest, ViewScaleSqueezesTowardsTheTopAndCarriesToTheNextScene) {
    player.unlockUpTo(2);
    player.goToMap();
    // Spaces in front and the percent sign are accepted. The scale becomes 0.81, one hundredth
    // above the number given, so the height is 768 * 0.81 = 622.08 while the top edge stays at
    // 768.
    AndroidJNI::ScaleMyView("  80%");
    player.wait(0.6);
    const Rect squeezed = player.find("levelscreen_bg.png").box;
    EXPECT_NEAR(squeezed.height, 768 * 0.81, 0.01);
    EXPECT_NEAR(squeezed.top(), 768, 0.01);

    player.openLevel(2);
    EXPECT_NEAR(player.find("character_selection_black.png").box.height, 768 * 0.81, 0.01);
}

TEST_F(StartUpTest, AbsurdViewScalesLeaveTheMapWhole) {
    player.goToMap();
    // Numbers too large for an int are held at its limits, 2147483647 and -2147483648, and a text
    // without digits reads as 0. None of them may give a sprite an infinite or undefined place.
    for (const char* text : {"-1", "99999999999999999999999", "-99999999999", "words", ""}) {
        AndroidJNI::ScaleMyView(text);
        player.wait(0.6);
        player.drag({600, 400}, {590, 300}, 0.2);
        player.draw();
        for (const ShownSprite& sprite : player.sprites())
            EXPECT_TRUE(std::isfinite(sprite.box.top() + sprite.box.x));
    }
    EXPECT_THAT(player.events("log"),
                IsSupersetOf({"2147483647 View Scale", "-2147483648 View Scale", "0 View Scale"}));
}

TEST_F(StartUpTest, RewardVideoCallbacksShowABoxAndStoreTheLastState) {
    player.step();
    AndroidJNI::isAdColonyAdAvailable();
    EXPECT_EQ(player.events("store").back(), "isAdColonyAdAvailable true");
    AndroidJNI::AdColonyVideoShown();
    EXPECT_EQ(player.events("store").back(), "isAdColonyAdAvailable false");
    EXPECT_EQ(player.events("host").back(), "showMessageBox AdColony Video Compelte");
}

}  // namespace
}  // namespace lullamoor
