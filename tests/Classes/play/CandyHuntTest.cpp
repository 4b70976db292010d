/*
 * Tests a search in a dark room, where a wished object has to be lit before it can be tapped. Six
 * finds complete the level, so a test that must not record anything stops at five. Found objects
 * are counted by their sound, misses by the mark that appears.
 */
#include "tests/support/play/CandyHunt.h"

#include <set>

#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using CandyHuntTest = GameTest;

TEST_F(CandyHuntTest, SixFindsUnlockLevelFourAndAReplayUnlocksNothing) {
    for (int round = 1; round <= 2; ++round) {
        player.openLevel(3);
        playCandyHunt(player);
        EXPECT_EQ(player.timesHeard("toy tap.mp3"), 6 * round);
        EXPECT_EQ(player.storedLevel(), 4);
    }
}

TEST_F(CandyHuntTest, EveryThingThatIsWishedForCanBeFoundInTheLight) {
    std::set<std::string> found;
    // Each visit offers only some of the 37 things, so visits repeat until all have been met, with
    // 80 as the limit.
    for (int visits = 0; visits < 80 && found.size() < 37; ++visits) {
        player.openLevel(3);
        for (int finds = 0; finds < 5; ++finds) {
            player.wait(2.6);
            const std::string wished = wishedObject(player);
            const Vec2 point = player.centreOf(wished);
            const int before = player.timesHeard("toy tap.mp3");
            lightUp(player, point);
            if (found.insert(wished).second) {
                // Looks 34 units beside the thing, because its own colours would not tell whether
                // the light is there.
                const engine::Pixel beside = pixelAt(player.shot(), point + Vec2{34, 0});
                EXPECT_GT(beside.r + beside.g + beside.b, 300) << wished << " lies in the dark";
            }
            player.tap(point);
            ASSERT_EQ(player.timesHeard("toy tap.mp3"), before + 1) << wished;
        }
        player.back();
    }
    EXPECT_EQ(found.size(), 37);
    EXPECT_EQ(player.storedLevel(), 3);
}

TEST_F(CandyHuntTest, OnlyTheLitQuarterListensAndEveryThirdMissEarnsARest) {
    // Reads the mark straight after the tap and then waits, so that an old mark is not mistaken
    // for the next one.
    const auto isAMiss = [&](Vec2 point, double thenWait) {
        player.tap(point);
        const bool marked = player.sees("candy_hunt_wrong-icon.png");
        player.wait(thenWait);
        return marked;
    };
    constexpr Vec2 kBareFloor{350, 40};
    player.openLevel(3);
    player.wait(1.7);
    EXPECT_FALSE(isAMiss({620, 600}, 0));
    for (int miss = 0; miss < 3; ++miss) EXPECT_TRUE(isAMiss(kBareFloor, 0.6));
    // The third miss was 0.6 + 4.2 = 4.8 s ago, and taps are still ignored. Another 0.3 s makes
    // 5.1 s, and a miss is marked again.
    player.wait(4.2);
    EXPECT_FALSE(isAMiss(kBareFloor, 0.3));
    EXPECT_TRUE(isAMiss(kBareFloor, 0));
}

}  // namespace
}  // namespace lullamoor
