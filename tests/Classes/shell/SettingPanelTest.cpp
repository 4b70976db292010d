/*
 * Puts a bare level on the screen and works its settings panel by touch, by direct calls and by a
 * message from the host. The fixture shares ownership of the level with the scene, which matters
 * where a test needs the panel to be destroyed.
 */
#include "Classes/kit/LevelFrame.h"
#include "tests/support/GameTest.h"

namespace lullamoor {
namespace {

/// A level with nothing in it but the frame.
struct BareLevel : LevelFrame {
    // The name given here is what the player reports as the current screen.
    BareLevel() : LevelFrame({"bare"}) {}
    using LevelFrame::settingPanel;
};

class SettingPanelTest : public GameTest {
protected:
    SettingPanelTest() {
        player.step();
        level = std::make_shared<BareLevel>();
        auto scene = std::make_shared<Scene>();
        scene->addChild(level);
        director().replaceScene(scene);
        player.step();
    }

    void tapGear(double thenWait) {
        player.tapOn("setting.png");
        player.wait(thenWait);
    }

    Ptr<BareLevel> level;
};

TEST_F(SettingPanelTest, ButtonsWorkOnlyOnceTheyHaveSlidOut) {
    tapGear(0.9);
    // At 0.9 seconds the buttons are still moving, so the menu does not answer; the tests that
    // wait 1.1 seconds can use them.
    player.tapOn("menu.png");
    tapGear(0.2);
    player.tapOn("sound-on.png");
    player.wait(1);
    EXPECT_TRUE(player.sees("sound-on.png"));
    EXPECT_EQ(player.screen(), "bare");

    player.leaveByPanel();
    EXPECT_EQ(player.storedLevel(), 1);
}

TEST_F(SettingPanelTest, StaysOpenWhileHiddenAndSwitchesTheMusic) {
    tapGear(1.1);
    // Noted while the button can be seen, so the same spot can be tapped once the panel is hidden.
    const Vec2 soundPoint = player.centreOf("sound-on.png");
    level->settingPanel->SettingPenalHide();
    player.tap(soundPoint);
    EXPECT_FALSE(player.sees("setting.png"));

    level->settingPanel->SettingPenalShow();
    // No new tap on the gear is needed: the panel stayed open while hidden.
    player.tap(soundPoint);
    EXPECT_TRUE(player.sees("sound-off.png"));
    EXPECT_EQ(player.speaker().musicVolume, 0);
    player.tap(soundPoint);
    EXPECT_FLOAT_EQ(player.speaker().musicVolume, 0.3f);

    player.wait(0.5);
    level->settingPanel->OpenSettingPanel();
    player.wait(1.1);
    EXPECT_NEAR(player.centreOf("sound-on.png").y, soundPoint.y + 20, 0.01);
}

TEST_F(SettingPanelTest, TheHostsMessageResumesTheSceneOnlyWhileAPanelLives) {
    constexpr const char* kResume = R"({"calling_method_name": "ChangeLabelSelector2"})";
    // The move is paused before it gets a frame, so reaching x = 10 proves that the message
    // resumed the level.
    level->run(moveBy(0.5f, {10, 0}));
    level->pause();
    audio().pauseAllEffects();
    messageBridge().receive(kResume);
    player.wait(1);
    EXPECT_EQ(level->position().x, 10);
    EXPECT_FALSE(player.speaker().effectsPaused);

    // Both owners must let go, the fixture here and the scene through the back key; otherwise the
    // panel would live on and answer the message.
    level.reset();
    player.back();
    audio().pauseAllEffects();
    messageBridge().receive(kResume);
    player.wait(0.1);
    EXPECT_TRUE(player.speaker().effectsPaused);
}

}  // namespace
}  // namespace lullamoor
