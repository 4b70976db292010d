/*
 * Cooks the pancakes and popcorn of level 11 from a shared recipe, a list of named steps that hold
 * where a touch starts, where it leads and what it carries. Tests call cookUpTo() to play the
 * steps before a chosen one, then carry that one out wrongly, hastily or with two fingers, and use
 * perform() where it should go right. Progress is kept in the fixture and has to match the kitchen
 * on screen. Outcomes are read from sounds, sprites, loops still sounding and the screen reached.
 */
#include <random>

#include "tests/support/GameTest.h"
#include "tests/support/play/KitchenAndEating.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using namespace testing;
using namespace kitchen;

// Has to stay clear of the recipe's targets: utensils let go here are expected to go home.
constexpr Vec2 kNowhere{900, 640};

class KitchenTest : public GameTest {
protected:
    KitchenTest() { player.openLevel(11); }

    /// Does everything before the step of that name, and returns it.
    const Step& cookUpTo(std::string_view name) {
        if (next == 0) waitForFirstStep(player);
        while (recipe()[next].name != name) perform(player, recipe()[next++]);
        return recipe()[next++];
    }

    // Plays what is left from next onwards without advancing it, so cookUpTo() cannot follow.
    void finishCooking() {
        for (const Step& step : recipe().subspan(next)) perform(player, step);
        player.waitForScreen("Eating View");
    }

    // Sounds that play once are left out, even if they have not been stopped.
    int loopsSounding() {
        return static_cast<int>(std::ranges::count_if(player.speaker().unstopped,
                                                      [](const auto& one) { return one.second.loops; }));
    }

    // Index of the first step neither performed nor handed out; it must go back to 0 whenever the
    // level is opened afresh.
    std::size_t next = 0;
};

TEST_F(KitchenTest, CookingAndFeedingUnlockTheNextLevel) {
    // Checked at each snapshot, so an unlock that comes too early is reported with the name of the
    // moment.
    player.onSnapshot = [&](const std::string& name) { EXPECT_EQ(player.storedLevel(), 11) << name; };
    playKitchenAndEating(player);
    EXPECT_EQ(player.storedLevel(), 12);

    // Order and repeats both matter: the oven is opened twice, once for the packet and once for
    // the finished popcorn.
    const std::vector<std::string> prompts{"let's make the pan cake .mp3",
                                           "pour some milk in a bowl .mp3",
                                           "add some powder .mp3",
                                           "add an egg.mp3",
                                           "tap on the egg .mp3",
                                           "mix it well .mp3",
                                           "on the blender .mp3",
                                           "off the blender .mp3",
                                           "mixture is ready .mp3",
                                           "shifting in the pan .mp3",
                                           "heat it for a while .mp3",
                                           "leave it for sometime .mp3",
                                           "pan cakes are ready .mp3",
                                           "shift it in the plate .mp3",
                                           "open the oven .mp3",
                                           "let's make some pop corns .mp3",
                                           "place the packet in the oven.mp3",
                                           "close the oven .mp3",
                                           "switch on the oven .mp3",
                                           "switch off the oven .mp3",
                                           "aw the pop corns are ready .mp3",
                                           "open the oven .mp3",
                                           "it's time to serve .mp3",
                                           "thank you so much .mp3"};
    auto heard = player.events("sound");
    // Drops the sounds that are not prompts but keeps repeated ones, so a prompt played twice by
    // mistake breaks the comparison.
    std::erase_if(heard, [&](const std::string& one) { return std::ranges::count(prompts, one) == 0; });
    EXPECT_EQ(heard, prompts);
}

TEST_F(KitchenTest, EveryUtensilLetGoElsewhereComesBackAndStillWorks) {
    waitForFirstStep(player);
    for (const Step& step : recipe()) {
        SCOPED_TRACE(step.name);
        const int drops = player.timesHeard("put tap.mp3");
        // Steps that are mere taps carry nothing and skip the detour.
        if (step.carried) {
            player.down(step.from);
            player.move(kNowhere);
            EXPECT_FALSE(player.sees("setting.png"));
            player.up();
            player.wait(0.6);
            // Several sprites may share the picture, so it is enough that one of them covers the
            // starting place again.
            EXPECT_THAT(player.findAll(step.carried),
                        Contains(Truly([&](const ShownSprite& one) { return one.box.contains(step.from); })));
            EXPECT_TRUE(player.sees("setting.png"));
            EXPECT_FALSE(player.sees("Indication2.png"));
        }
        perform(player, step);
        // The detour must add no drop sound, and the proper move exactly one.
        ASSERT_EQ(player.timesHeard("put tap.mp3"), drops + (step.carried ? 1 : 0));
    }
    player.waitForScreen("Eating View");
}

TEST_F(KitchenTest, TheDropComesWithTheMoveThatBringsTheUtensilToItsTarget) {
    player.down(cookUpTo("milk").from);
    // Half the width turns a position of the centre into one of the edge: the first move brings
    // the edge to x 692, the second to 694, on either side of 693. The finger is still down, so
    // the drop cannot come from letting go.
    const float reach = player.find("PANCAKE_milk.png").box.width / 2;
    player.move({693 - reach - 1, 259});
    EXPECT_EQ(player.timesHeard("put tap.mp3"), 0);
    player.move({693 - reach + 1, 259});
    EXPECT_EQ(player.timesHeard("put tap.mp3"), 1);
}

TEST_F(KitchenTest, TheBlenderRunsItsTimeAndNoLoopOutlivesItsStep) {
    const Step& on = cookUpTo("blender-on");
    EXPECT_EQ(player.centreOf("PANCAKE_Grander_Big_off.png"), Vec2(593, 513));
    player.tap(on.from);
    player.wait(2.3);
    // A second tap while the blender runs must neither stop its loop nor start another.
    player.tap(on.from);
    EXPECT_EQ(loopsSounding(), 1);
    player.wait(0.3);
    perform(player, cookUpTo("blender-off"));
    EXPECT_EQ(loopsSounding(), 0);
    perform(player, cookUpTo("fire"));
    EXPECT_EQ(player.timesHeard("Time clock.mp3"), 1);
    EXPECT_EQ(loopsSounding(), 0);
}

TEST_F(KitchenTest, NoLoopOutlivesTheScene) {
    for (const char* name : {"blender-on", "fire"}) {
        const Step& step = cookUpTo(name);
        player.drag(step.from, step.ring, 0.2);
        // Makes sure the loop is sounding when the scene is left; otherwise the zero below would
        // prove nothing.
        ASSERT_EQ(loopsSounding(), 1) << name;
        player.back();
        player.waitForScreen(Player::kMap);
        EXPECT_EQ(loopsSounding(), 0) << name;
        player.openLevel(11);
        next = 0;
    }
    EXPECT_EQ(player.storedLevel(), 11);
}

TEST_F(KitchenTest, TheVanishedSpoonAndTheBrokenEggCannotBeTaken) {
    const Step& scoop = cookUpTo("second-scoop");
    player.down(scoop.from);
    player.move(scoop.ring);
    // Noted while the spoon is still shown, because it cannot be looked up once it has vanished.
    const Vec2 vanishingPoint = player.centreOf(scoop.carried);
    player.up();
    player.wait(scoop.takes);
    player.tap(vanishingPoint);
    EXPECT_EQ(player.timesHeard("scoop.mp3"), 2);

    const Step& crack = cookUpTo("crack");
    const int taps = player.timesHeard("tap button.mp3");
    for (int i = 0; i < 60; ++i) player.tap(crack.from);
    // Of the 60 taps on the egg just the first counts.
    EXPECT_EQ(player.timesHeard("tap button.mp3"), taps + 1);
}

TEST_F(KitchenTest, AnEggCaughtAsItSlidesInStillGoesHome) {
    const Step& scoop = cookUpTo("second-scoop");
    player.down(scoop.from);
    player.move(scoop.ring);
    player.up();
    player.wait(1.65);
    player.down(player.centreOf("PANCAKE_Egg_Anim_New_1.png"));
    player.move(kNowhere);
    player.up();
    player.wait(1);
    // Home is the egg's resting place, not the point where it was caught on its way in.
    EXPECT_LT(engine::distanceBetween(player.centreOf("PANCAKE_Egg_Anim_New_1.png"), {230, 180}), 1);
}

TEST_F(KitchenTest, ASecondFingerOnTheDoorDoesNotStrandThePacket) {
    const Step& packet = cookUpTo("packet");
    player.down(packet.from);
    player.move(kNowhere);
    // The first finger stays on the packet while the second presses the door; up() then ends both
    // touches.
    player.down(kNowhere, Vec2{621, 492});
    player.up();
    player.wait(0.6);
    EXPECT_LT(engine::distanceBetween(player.centreOf(packet.carried), packet.from), 1);
    perform(player, packet);
    // Cooking on to the end shows that the interrupted drag left nothing blocked.
    finishCooking();
}

TEST_F(KitchenTest, PancakesGoInOrderAndTheOvenKeepsToItsSteps) {
    const Step& first = cookUpTo("pancake-1");
    // Tries another pancake before the first one's turn; the plate must stay empty.
    player.drag({521, 158}, {218, 170}, 0.2);
    EXPECT_FALSE(player.sees("PANCAKE_INNERPLATE_pancake.png"));
    perform(player, first);

    const Step& shut = cookUpTo("oven-shut");
    // The step that shuts the oven has been handed out but not performed, so the switch must not
    // respond yet.
    player.tap({703, 448});
    EXPECT_EQ(player.timesHeard("Oven on off.mp3"), 0);
    perform(player, shut);

    // The tap that opens the door takes the basket too, and puts it back.
    cookUpTo("basket");
    EXPECT_TRUE(player.sees("PANCAKE_OVEN_open.png"));
}

TEST_F(KitchenTest, HammeringLeavesEveryStepPlayable) {
    std::mt19937 chance(11);
    const auto anywhere = [&] { return Vec2(chance() % 1024, chance() % 480); };
    // Whatever the hammering has done already, going through the recipe again picks up from there.
    for (int round = 0; round < 4 && player.screen() == "LM_PANVIEW"; ++round) {
        for (const Step& step : recipe()) {
            for (int i = 0; i < 12; ++i) {
                // Touches 0, 3, 6 and 9 start at the step's own place, so the right utensil is
                // disturbed too; the others start at random.
                player.down(i % 3 ? anywhere() : step.from);
                player.move(anywhere());
                if (i % 2) player.down(anywhere(), anywhere());
                player.up();
            }
            // Lets what the touches set off run out before the step is played properly.
            player.wait(3.1);
            perform(player, step);
        }
    }
    // Looks through the screens visited rather than the current one, since the random touches may
    // have led further.
    EXPECT_THAT(player.events("screen"), Contains("Eating View"));
}

}  // namespace
}  // namespace lullamoor
