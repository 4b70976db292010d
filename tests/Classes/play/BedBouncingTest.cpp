/*
 * Tests a level where two picked girls jump on a bed, each by her own button. Jump sounds show
 * which taps were accepted, and a chime tells that a girl's bar is full. The level counts only
 * when both have made five jumps.
 */
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

constexpr Vec2 kLeftButton{81, 150};
constexpr Vec2 kRightButton{942, 150};

using BedBouncingTest = GameTest;

TEST_F(BedBouncingTest, FiveJumpsEachUnlockLevelThreeAndAReplayUnlocksNothing) {
    for (int round = 1; round <= 2; ++round) {
        player.openLevel(2);
        playBedBouncing(player);
        EXPECT_EQ(player.storedLevel(), 3);
        EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), round)
            << "bars filled within a second share a chime";
    }
}

TEST_F(BedBouncingTest, AGirlJumpsOnlyFromTheBedAndRestsAfterFive) {
    player.openLevel(2);
    player.pickGirls({4, 2});
    const engine::Image frame = player.shot();
    // The order of the picks decides the sides: girl 4 stands on the left and girl 2 on the right.
    EXPECT_GT(pixelAt(frame, {270, 680}).r, 200) << "red hair on the left";
    EXPECT_LT(pixelAt(frame, {733, 680}).r, 150) << "dark hair on the right";
    player.tap(kLeftButton);
    player.wait(1.2);
    // After 1.2 s the left girl is still in the air, so this tap is lost, while the right girl can
    // jump.
    player.tap(kLeftButton);
    player.tap(kRightButton);
    EXPECT_EQ(player.timesHeard("jump 1.mp3"), 1);
    EXPECT_EQ(player.timesHeard("jump 2.mp3"), 1);

    // Taps 1.4 s apart find her back on the bed. Only four of the eight count, which with the
    // first jump makes five.
    for (int tap = 0; tap < 8; ++tap) {
        player.wait(1.4);
        player.tap(kLeftButton);
    }
    EXPECT_EQ(player.timesHeard("jump 1.mp3"), 5);
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 1);
    EXPECT_EQ(player.findAll("Bouncing_view_Up.png").front().opacity, 50);

    // One full bar must not end the level, however long the other girl stands still.
    player.wait(5);
    EXPECT_EQ(player.screen(), "Bouncing View");
    player.back();
    EXPECT_EQ(player.storedLevel(), 2);
}

}  // namespace
}  // namespace lullamoor
