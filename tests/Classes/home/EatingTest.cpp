/*
 * Checks the feeding scene of level 11: who accepts which food and how much, when the girls refuse
 * or grow sad, and when the level is recorded. The fixture opens the level and then swaps in the
 * eating scene, so no cooking has to be played first. Tests act through simulated touches; sounds
 * count the helpings, while the skeletons in the scene tree give mouth positions and animation
 * names.
 */
#include "Classes/home/EatingView.h"
#include "Classes/shell/Globals.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/KitchenAndEating.h"

namespace lullamoor {
namespace {

using namespace testing;
using namespace kitchen;

class EatingTest : public GameTest {
protected:
    EatingTest() {
        player.openLevel(11);
        player.step();
        director().replaceScene(EatingView::scene());
        waitForTable(player);
    }

    /// From left to right.
    static std::vector<const Skeleton*> girls() {
        std::vector<const Skeleton*> found;
        // Looks at the direct children of the scene's first child, so a girl nested deeper would
        // be missed. The order found is the seat number, 0 to 3, that the tests use.
        for (const auto& node : director().runningScene()->children().front()->children()) {
            if (const auto* girl = dynamic_cast<const Skeleton*>(node.get())) found.push_back(girl);
        }
        return found;
    }

    static std::vector<std::string> animations() {
        std::vector<std::string> names;
        for (const Skeleton* girl : girls()) names.push_back(girl->currentAnimation());
        return names;
    }

    int helpingsTaken() { return player.timesHeard("eating.mp3") + player.timesHeard("drink.mp3"); }
};

TEST_F(EatingTest, EachMouthIsWhereTheFoodGoes) {
    const std::array<Vec2, 4> mouths{{{120, 420}, {439, 434}, {603, 429}, {770, 431}}};
    for (int seat = 0; seat < 4; ++seat) {
        const Skeleton& girl = *girls().at(seat);
        // The bone's position is in the skeleton's own space; toParent() carries it into the space
        // of the node holding the girls.
        EXPECT_LT(distanceBetween(girl.toParent().apply(girl.bone("mouth")->worldPosition), mouths[seat]), 8);
    }
}

TEST_F(EatingTest, AGirlRefusesMoreThanHerShareAndTheFoodGoesOnToAnother) {
    struct Case {
        Vec2 first, extra;
        int share;
    };
    // The extra glass is a different one because the first is empty once served. All cases use
    // seat 1, so a share used up for one food must not count against the next.
    for (const auto& [first, extra, share] :
         {Case{kPlate, kPlate, 1}, Case{kPopcorn, kPopcorn, 3}, Case{kGlasses[0], kGlasses[1], 1}}) {
        for (int i = 0; i < share; ++i) serve(player, first, 1);
        const int taken = helpingsTaken();

        // The food is held at her mouth without being let go: the same touch moves on to seat 2
        // below.
        offer(player, extra, 1);
        EXPECT_EQ(animations()[1], "No_to_Food");
        player.wait(0.4);
        player.snapshot("eating-refusal");
        player.wait(1.2);
        EXPECT_EQ(helpingsTaken(), taken);

        player.move({604, 325});
        EXPECT_EQ(animations()[2], "Eat_EB");
        player.up();
        player.wait(1.1);
        EXPECT_EQ(helpingsTaken(), taken + 1);
    }
}

TEST_F(EatingTest, FoodLetGoElsewhereIsBackOnTheTable) {
    for (const Vec2 food : {kPlate, kPopcorn, kGlasses[3]}) {
        player.drag(food, {950, 100}, 0.1);
        player.wait(0.6);
    }
    EXPECT_EQ(player.find("PANCAKE_ETTING_Pancake.png").box.top(), 266);
    EXPECT_EQ(player.centreOf("PANCAKE_ETTING_Glass_1.png"), Vec2(788, 233));
    // Twelve is four girls times three helpings, so dropping one used up none.
    EXPECT_THAT(player.findAll("PANCAKE_ETTING_small.png"), SizeIs(12));

    for (const Vec2 food : {kPlate, kPopcorn, kGlasses[3]}) serve(player, food, 0);
    serve(player, kGlasses[3], 1);  // It is empty now.
    EXPECT_EQ(helpingsTaken(), 3);
}

TEST_F(EatingTest, OnlyOneThingIsTakenAtATime) {
    player.down({470, 250});  // On a glass, in the corner of the plate's box.
    // One pick sound for two fingers means the popcorn was not taken.
    player.down({470, 250}, kPopcorn);
    EXPECT_EQ(player.timesHeard("tap button.mp3"), 1);
    player.move({122, 325}, kPopcorn);
    player.up();
    player.wait(1.1);
    EXPECT_EQ(player.timesHeard("drink.mp3"), 1);
    EXPECT_EQ(helpingsTaken(), 1);
}

TEST_F(EatingTest, GirlsKeptWaitingGrowSadUntilFoodIsPicked) {
    player.wait(7.5);
    EXPECT_THAT(animations(), Each(Not(HasSubstr("Sad"))));
    // About 11.5 s pass in all. Had this tap restarted the wait, just 4 s would count and the
    // girls would not be sad yet.
    player.tap({950, 100});  // Not food, so it buys no time.
    player.wait(4);
    EXPECT_THAT(animations(), Each(HasSubstr("Sad")));
    player.snapshot("eating-sad");
    player.down(kPlate);
    player.wait(5);
    EXPECT_THAT(animations(), Each(Not(HasSubstr("Sad"))));
}

TEST_F(EatingTest, TheLevelIsRecordedOnceAndOnlyAfterTheLastBite) {
    for (int seat = 0; seat < 4; ++seat) {
        // Sixteen helpings here and three in the next loop make 19 of 20, so the level must still
        // be 11 after six more seconds.
        for (const Vec2 food : {kPlate, kGlasses[seat], kPopcorn, kPopcorn}) serve(player, food, seat);
    }
    for (int seat = 0; seat < 3; ++seat) serve(player, kPopcorn, seat);
    player.wait(6);
    EXPECT_EQ(player.storedLevel(), 11);

    serve(player, kPopcorn, 3);
    const int picks = player.timesHeard("tap button.mp3");
    // After the last bite nothing can be picked up, so the count of pick sounds stands still.
    for (const Vec2 food : {kPlate, kPopcorn, kGlasses[0]}) player.drag(food, {440, 325}, 0.2);
    EXPECT_EQ(player.timesHeard("tap button.mp3"), picks);
    player.waitUntil([&] { return player.storedLevel() == 12; }, 3, "the unlock");
    player.wait(0.8);
    player.snapshot("eating-thanks");
    player.waitForScreen(Player::kMap, 1);
    EXPECT_EQ(Running_View, 12);
}

}  // namespace
}  // namespace lullamoor
