/*
 * Runs the pillow fight without making a pillow first, and checks when it is won, that a broken
 * drawing can't stop it, and that it stays stable when nobody plays. Throws are placed at exact
 * moments after the start, because the girls hide and return on a fixed timetable.
 */
#include <filesystem>
#include <fstream>

#include "Classes/craft/fight_view.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PillowSteps.h"

namespace lullamoor {
namespace {

using namespace testing;
using namespace pillow;

constexpr const char* kCheer = "hey we enjoyed a lot .mp3";

class PillowFightTest : public GameTest {
protected:
    /// Straight into the fight, with whatever picture the writable directory holds.
    void startFight() {
        player.openLevel(12);
        director().replaceScene(fight_view::scene());
        player.step();
        start = player.time();
    }

    // Waits for a moment counted from the start, so time used by earlier throws doesn't add up.
    // The moments in a test must therefore rise.
    void throwAtTime(double seconds, int girl) {
        player.wait(start + seconds - player.time());
        throwAt(player, girl);
    }

    static int countNodes(const Node& node) {
        int count = 1;
        for (const auto& child : node.children()) count += countNodes(*child);
        return count;
    }

    double start = 0;
};

TEST_F(PillowFightTest, EachGirlCountsOnceAndNotWhileSheHides) {
    startFight();
    throwAtTime(0.1, 4);
    throwAtTime(1.6, 3);
    throwAtTime(3.3, 1);  // She ducks at 4.
    // Girl 2 is hit twice but counts once. With girls 4 and 3 that makes three, so the fight goes
    // on until girl 1 is hit too.
    throwAtTime(7.5, 2);
    throwAtTime(9, 2);
    player.wait(1);
    EXPECT_EQ(player.timesHeard(kCheer), 0);
    EXPECT_EQ(player.storedLevel(), 12);

    throwAtTime(13.6, 1);
    player.waitForScreen(Player::kMap, 3);
    EXPECT_EQ(player.timesHeard(kCheer), 1);
    EXPECT_EQ(player.storedLevel(), 13);
    EXPECT_EQ(Running_View, 12);
}

TEST_F(PillowFightTest, IsWonWithACorruptPicture) {
    std::ofstream(std::filesystem::path(data.path()) / "Image_Save.png") << "\x89PNG\r\n\x1a\nand no more";
    startFight();
    winFight(player);
    EXPECT_EQ(player.storedLevel(), 13);
}

TEST_F(PillowFightTest, LeftAloneItNeitherGrowsNorEnds) {
    startFight();
    player.wait(4.7);
    player.snapshot("fight-first-girl-hides");
    const int nodes = countNodes(*director().runningScene());
    player.wait(55);
    player.wait(1);
    player.snapshot("fight-three-girls-hide");
    player.wait(2);
    player.snapshot("fight-peeping");
    player.wait(62);
    // Two minutes after the first count the scene must hold exactly as many nodes, so nothing
    // piles up.
    EXPECT_EQ(countNodes(*director().runningScene()), nodes);
    EXPECT_EQ(player.screen(), kFight);
}

}  // namespace
}  // namespace lullamoor
