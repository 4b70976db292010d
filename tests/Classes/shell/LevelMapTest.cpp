/*
 * Drags and taps the strip of level buttons on the map and checks which level sits in the middle
 * and which screen follows. The tests read the strip by position alone, so each swipe waits for it
 * to settle before anything is measured.
 */
#include "engine/log/Log.h"
#include "tests/support/GameTest.h"

namespace lullamoor {
namespace {

using namespace engine;

class LevelMapTest : public GameTest {
protected:
    // A button counts only within 0.01 of the middle, x = 512, so a strip still sliding gives 0.
    int centredLevel() {
        for (int level = 1; level <= 12; ++level) {
            for (const auto& button : player.findAll(formatted("levelscreen_level%d.png", level))) {
                if (std::abs(button.box.centre().x - 512) < 0.01f) return level;
            }
        }
        return 0;
    }

    void swipe(float by) {
        player.drag({512, 400}, {512 + by, 400}, 0.2);
        player.wait(1.5);
    }
};

TEST_F(LevelMapTest, StripTurnsAPageOnlyForALongDragAndStopsAtItsEnds) {
    player.goToMap();
    player.snapshot("map");
    // Each row starts from the page the last one left. A drag of 170 is too short and 171 turns
    // the page, while 400 still turns only one.
    const std::pair<float, int> dragsAndPages[]{{300, 1},  {-170, 1}, {-171, 2},
                                                {-400, 3}, {170, 3},  {171, 2}};
    for (const auto& [drag, page] : dragsAndPages) {
        swipe(drag);
        EXPECT_EQ(centredLevel(), page) << "after a drag of " << drag;
    }
    // Ten swipes lead from page 2 to page 12; the other two push against the end.
    for (int i = 0; i < 12; ++i) swipe(-300);
    EXPECT_EQ(centredLevel(), 12);
}

TEST_F(LevelMapTest, OnlyATapOnTheCentredUnlockedButtonStartsALevel) {
    player.unlockUpTo(2);
    player.goToMap();
    swipe(-300);
    swipe(-300);
    EXPECT_EQ(player.find("levelscreen_level3.png").opacity, 125);
    player.tap({512, 400});  // Locked.
    player.tap({40, 400});   // Level 2, but at the edge.
    swipe(300);
    EXPECT_EQ(player.find("levelscreen_level2.png").opacity, 255);
    // A drag of 15 in either direction is no tap, but one of 14 still is and starts level 2.
    swipe(15);
    swipe(-15);
    EXPECT_EQ(player.screen(), Player::kMap);
    swipe(14);
    EXPECT_EQ(player.screen(), "Character Selection2");
}

TEST_F(LevelMapTest, ReopensOnTheLevelPlayedAndWaitsBeforeItListens) {
    player.openLevel(4);
    player.back();
    player.wait(2.8);
    EXPECT_EQ(centredLevel(), 4);
    // This tap comes 2.8 seconds after the return and is ignored; the same tap 1.5 seconds later
    // starts the level.
    player.tap({512, 400});
    player.wait(1.5);
    EXPECT_EQ(player.screen(), Player::kMap);

    player.tap({512, 400});
    player.tapOn("levelscreen_back.png");  // Off while a level starts.
    player.wait(1);
    EXPECT_EQ(player.screen(), "Character Selection1");

    player.back();
    player.wait(2.1);
    player.tapOn("levelscreen_back.png");
    EXPECT_EQ(player.screen(), Player::kTitle);
}

}  // namespace
}  // namespace lullamoor
