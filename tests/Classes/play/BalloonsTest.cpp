/*
 * Plays the balloon level, once to its end twice over and once only in part. Pops are followed by
 * their sound, by the counter picture and by whether praise comes after them.
 */
#include "tests/support/play/Balloons.h"

#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using BalloonsTest = GameTest;

TEST_F(BalloonsTest, TenPopsUnlockLevelTwoAndAReplayUnlocksNothing) {
    for (int round = 0; round < 2; ++round) {
        player.openLevel(1);
        playBalloons(player);
        EXPECT_EQ(player.storedLevel(), 2);
        player.wait(0.1);
        EXPECT_NEAR(player.centreOf("levelscreen_level2.png").x, 512, 0.01);
    }
    EXPECT_GE(player.timesHeard("balloon pop.mp3"), 20);
}

TEST_F(BalloonsTest, PopsAreCountedButLeavingEarlyRecordsNothing) {
    player.openLevel(1);
    player.wait(3);
    // This tap meets no balloon and must not count as a pop.
    player.tap({820, 687});
    EXPECT_EQ(player.timesHeard("balloon pop.mp3"), 0);
    popABalloon(player);
    player.wait(0.2);
    EXPECT_EQ(player.events("sound").back(), "balloon pop.mp3") << "no praise in the first five seconds";
    popABalloon(player);
    // The counter picture is named after the number of pops heard so far, so two pops show
    // c_2.png.
    EXPECT_TRUE(player.sees("c_" + std::to_string(player.timesHeard("balloon pop.mp3")) + ".png"));

    // With the time already played, this wait passes the first five seconds, after which a pop is
    // followed by another sound.
    player.wait(5);
    popABalloon(player);
    player.wait(0.2);
    EXPECT_NE(player.events("sound").back(), "balloon pop.mp3") << "praise follows a later pop";
    player.leaveByPanel();
    EXPECT_EQ(player.storedLevel(), 1);
}

}  // namespace
}  // namespace lullamoor
