/*
 * Exercises small scene helpers one by one: timed actions for sounds, pictures and tags, a hint
 * ring, a sparkle, the logging of web answers, and menus that filter touches. Each test adds its
 * helper to an empty running scene, moves time on through the player, and then reads the sounds,
 * log lines or visible pictures. Several checks sit one step before and one step after a deadline,
 * so the order of waits and checks matters.
 */
#include "Classes/kit/FilteringMenu.h"
#include "Classes/kit/GoogleAnalytics.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ImageChange.h"
#include "Classes/kit/ParticleSetup.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/kit/TagChange.h"
#include "tests/support/GameTest.h"

namespace lullamoor {
namespace {

using namespace testing;

/// An empty scene with the game's assets.
class KitTest : public GameTest {
protected:
    // The swap to the empty scene is followed by a step of its own, so that scene() gives the new
    // scene by the time a test body runs.
    KitTest() {
        player.step();
        director().replaceScene(std::make_shared<Scene>());
        player.step();
    }

    Scene& scene() { return *director().runningScene(); }
    std::size_t sounding() { return player.speaker().unstopped.size(); }

    /// How often a frame-filling button fires for one drag.
    template <class Kind>
    int firings(Vec2 from, Vec2 to) {
        // The button's callback writes to this local by reference, so the menu has to be gone
        // before the method returns. Removing it also keeps an earlier menu from catching the next
        // drag.
        int count = 0;
        const auto button = std::make_shared<Button>("levelscreen_bg.png", 0, [&](Button&) { ++count; });
        const auto menu = scene().add<Kind>(0, Menu::Buttons{button});
        player.drag(from, to, 0.05);
        menu->removeFromParent();
        return count;
    }
};

TEST_F(KitTest, ASoundActionCutsOnlyItsOwnClipAndOnlyWhenItIsStopped) {
    scene().run(SoundAction("particle.mp3", 2));
    // Both actions play the same clip, so cutting by file name would silence the two together.
    // After 59 of 60 steps neither second is over, and both still sound.
    scene().run(sequence(SoundAction("particle.mp3", 1), TagChange(10)));
    player.wait(59.0 / 60);
    EXPECT_EQ(sounding(), 2);
    EXPECT_NE(scene().tag(), 10);

    // The sixtieth step completes the one-second action. It must cut its own clip and let the
    // sequence go on to the tag change within the same step.
    player.step();
    EXPECT_EQ(sounding(), 1);
    EXPECT_EQ(scene().tag(), 10);

    // The two-second action is stopped halfway, so it never reaches the end where it would cut its
    // clip. The clip is still unstopped two seconds later.
    scene().stopAllActions();
    player.wait(2);
    EXPECT_EQ(sounding(), 1);
}

TEST_F(KitTest, AnImageChangeShowsItsPictureWhenItsStepEnds) {
    const auto sprite = scene().add<Sprite>(0, "menu.png", kFrameCentre);
    // The first change is due after 0.2 + 0.5 = 0.7 s, which is 42 steps of a sixtieth. After 41
    // steps the old picture must still show, and one more step brings the new one.
    sprite->run(sequence(delay(0.2f), ImageChange("setting.png", 0.5f), ImageChange("sound-on.png", 0.5f)));
    player.wait(41.0 / 60);
    EXPECT_TRUE(player.sees("menu.png"));
    player.step();
    EXPECT_TRUE(player.sees("setting.png"));

    // The second change was due at 1.2 s. Stopping the sequence at 0.7 s cancels it, so the first
    // change's picture stays.
    sprite->stopAllActions();
    player.wait(1);
    EXPECT_TRUE(player.sees("setting.png"));
}

TEST_F(KitTest, TheHintRingWaitsOnlyTheFirstTime) {
    const auto hint = scene().add<HintAnimation>(0);
    hint->RoundHint({300, 200}, 2);
    player.wait(1.9);
    EXPECT_FALSE(player.sees("Indication2.png"));
    player.wait(0.2);
    EXPECT_TRUE(player.sees("Indication2.png"));

    // The delay of 2 is passed again, yet the ring has to be at the new place after 0.2 s, since
    // only the first hint waits.
    hint->RoundHint({600, 200}, 2);
    player.wait(0.2);
    EXPECT_NEAR(player.centreOf("Indication2.png").x, 600, 0.01);
    hint->HideRoundHint();
    EXPECT_FALSE(player.sees("Indication2.png"));
}

TEST_F(KitTest, APendingSparkleKeepsItsTimeAndTakesTheLatestKind) {
    const auto sparkles = scene().add<ParticleSetup>(0);
    sparkles->ResetParticle(false, {100, 100}, 1);
    player.wait(0.5);
    // The second call comes halfway through the first one's second. It changes the kind but does
    // not restart the clock: the sound is heard at 1 s, not at 1.5 s.
    sparkles->ResetParticle(true, {200, 200}, 1);
    player.wait(0.5);
    EXPECT_THAT(player.events("sound"), ElementsAre("particle1.mp3"));
    // A second sparkle left pending would have sounded by now.
    player.wait(2);
    EXPECT_EQ(player.events("sound").size(), 1);
}

TEST_F(KitTest, TheAnswerToAScreenViewIsOnlyLoggedAndItsStatusStaysInItsBuffer) {
    const std::string longTag(100, 't');
    player.forgetEvents();
    internal::CaptureStdout();
    GoogleAnalytics::onHttpRequestCompleted(
        {.tag = longTag, .code = 200, .succeeded = true, .body = "hello"});
    EXPECT_EQ(internal::GetCapturedStdout(), "Http Test, dump data: hello\n");
    // The text before the tag takes 29 characters, so the 63 that are kept hold 34 of the tag's
    // 100 letters. The "completed" line carries the whole tag, which shows that only the status is
    // cut.
    const std::string status = "HTTP Status Code: 200, tag = " + longTag;
    EXPECT_THAT(player.events("log"),
                ElementsAre(longTag + " completed", "response code: 200",
                            "response code: " + status.substr(0, 63), "Success. Thank You"));

    player.forgetEvents();
    GoogleAnalytics::onHttpRequestCompleted({.tag = "POST test1", .error = "no route"});
    EXPECT_THAT(player.events("log"), ElementsAre("POST test1 completed", "response code: 0",
                                                  "response code: HTTP Status Code: 0, tag = POST test1",
                                                  "response failed", "error buffer: no route"));
}

TEST_F(KitTest, FilteringMenusTellATapFromAScroll) {
    // The limits fit a comparison of whole units: 300 to 309.9 counts as 9 and fires, while 300.9
    // to 310.1 counts as 10 and does not, although it is the shorter way. Sideways movement does
    // not matter here, but a touch at y 625 or 180 is refused even without moving.
    EXPECT_EQ(firings<MenuPanel>({100, 300}, {400, 309.9f}), 1);
    EXPECT_EQ(firings<MenuPanel>({100, 300.9f}, {100, 310.1f}), 0);
    EXPECT_EQ(firings<MenuPanel>({100, 625}, {100, 625}), 0);
    EXPECT_EQ(firings<MenuPanel>({100, 180}, {100, 180}), 0);

    // Here the sideways way decides: 9 units fire despite 100 upwards, 30 do not, and a touch at x
    // 767 is refused.
    EXPECT_EQ(firings<MenuPanel2>({300, 50}, {291, 150}), 1);
    EXPECT_EQ(firings<MenuPanel2>({300, 50}, {330, 50}), 0);
    EXPECT_EQ(firings<MenuPanel2>({767, 50}, {767, 50}), 0);

    // A move of 14 still counts as a tap and one of 15 does not. A touch at y 700 is refused here
    // but accepted by the next menu, which also fires after a drag across the frame.
    EXPECT_EQ(firings<MenuTouchDown>({100, 400}, {100, 386}), 1);
    EXPECT_EQ(firings<MenuTouchDown>({100, 400}, {100, 415}), 0);
    EXPECT_EQ(firings<MenuTouchDown>({100, 700}, {100, 700}), 0);

    EXPECT_EQ(firings<MenuTouchDown1>({100, 700}, {100, 700}), 1);
    EXPECT_EQ(firings<MenuTouchDown1>({100, 700}, {900, 100}), 1);
}

}  // namespace
}  // namespace lullamoor
