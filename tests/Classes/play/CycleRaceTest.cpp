/*
 * Tests a bicycle race steered by a joystick: the girl is held at the middle of the screen while
 * the road scrolls beneath her. Her progress is therefore worked out from the road's pictures, and
 * her speed from the change per step. The tests cover winning, losing on time, leaving early, mud
 * in the two lanes, touches on the ball and different frame rates. A finger put down by push()
 * stays down until a test lifts it.
 */
#include <cmath>
#include <map>
#include <utility>

#include "Classes/kit/AndroidJNI.h"
#include "Classes/shell/Globals.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"
#include "tests/support/play/Races.h"

namespace lullamoor {
namespace {

using testing::ElementsAre;

constexpr Vec2 kBrake{890, 152};

class CycleRaceTest : public GameTest {
protected:
    // Six seconds cover the countdown, since the ball does not answer before it ends.
    void startRace(int girl = 1) {
        player.openLevel(4);
        player.pickGirls({girl});
        player.wait(6);
    }

    void push(Vec2 to) {
        player.down(kJoystickBall);
        player.move(to);
    }

    /// Where she is on the road, once the road has begun to scroll.
    float distance() {
        // The leftmost piece of road marks the start. At -188 she has come to 512 + 188 = 700;
        // before any scrolling the result is 512.
        float roadStart = 0;
        for (const ShownSprite& sprite : player.sprites()) {
            if (sprite.picture == "Phase4_Road.png") roadStart = std::min(roadStart, sprite.box.x);
        }
        return 512 - roadStart;
    }

    /// The places on the road at which the mud begins to slow her.
    std::vector<float> slowDownsUpTo(float goal) {
        std::vector<float> places;
        for (float speed = 8, before = distance(); before < goal && speed > 0; before = distance()) {
            player.step();
            // The exchange stores the new speed and hands back the old one, so a place is noted
            // only on a drop from 8 to exactly 4 units a step. A speed of 0 ends the loop, so a
            // girl who stops cannot hold the test forever.
            if (std::exchange(speed, std::round(distance() - before)) == 8 && speed == 4)
                places.push_back(before);
        }
        return places;
    }

    void waitForResult() {
        // The settings button disappears when the result comes up, whether she has won or lost.
        player.waitUntil([&] { return !player.sees("setting.png"); }, 50, "the result");
    }

    auto cycleSounds() {
        // Counts looping effects that nobody has stopped: one while she rides, none after she has
        // left.
        return std::ranges::count_if(player.speaker().unstopped,
                                     [](const auto& effect) { return effect.second.loops; });
    }
};

TEST_F(CycleRaceTest, PedallingAllTheWayWinsAndUnlocksLevelFive) {
    player.openLevel(4);
    playCycleRace(player);
    EXPECT_EQ(player.timesHeard("cheer sound.mp3"), 1);
    EXPECT_EQ(player.storedLevel(), 5);
    EXPECT_EQ(Running_View, 5);
}

TEST_F(CycleRaceTest, StandingStillLosesAfterFiftySecondsAndUnlocksItToo) {
    startRace();
    const double start = player.time();
    waitForResult();
    // The clock is read after the six seconds of startRace(), so about 50.5 s have passed since
    // the girl was picked.
    EXPECT_NEAR(player.time() - start, 44.5, 0.2);
    player.wait(1);
    player.snapshot("cycling-lost");
    player.waitForScreen(Player::kMap, 4.1);
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 0);
    EXPECT_EQ(player.storedLevel(), 5);
    EXPECT_EQ(Running_View, 5);
}

TEST_F(CycleRaceTest, TheBackKeyRecordsTheLevelOnlyOnceTheResultShows) {
    struct Case {
        bool pedals, finishes;
        int levelAfter;
    };
    // Leaving in the middle of a ride records nothing; leaving after the result does, won or lost.
    for (const auto [pedals, finishes, levelAfter] :
         {Case{true, false, 4}, {true, true, 5}, {false, true, 5}}) {
        startRace();
        if (pedals) push(kPedalUpperLane);
        finishes ? waitForResult() : player.wait(5);
        // After a result the map comes by itself at about 5 s, so 4.9 s puts the back key just
        // before that.
        player.wait(4.9);
        player.back();
        // The finger lifts only after the race has been left, which must neither fail nor leave a
        // cycle sound running.
        player.up();
        player.wait(1);
        EXPECT_EQ(Running_View, levelAfter);
        EXPECT_EQ(player.storedLevel(), levelAfter);
        EXPECT_EQ(cycleSounds(), 0);
    }
}

TEST_F(CycleRaceTest, MudSlowsHerOnlyInHerOwnLaneEvenInASqueezedView) {
    // Mud takes hold 99 units before the puddle's own place, so a puddle at 700 slows her near
    // 601. The margin of 4 is half a step of 8.
    const auto reaching = [](float puddle) { return testing::FloatNear(puddle - 99, 4); };
    startRace();
    push(kPedalLowerLane);
    player.wait(2.4);
    EXPECT_THAT(slowDownsUpTo(2048), ElementsAre(reaching(700), reaching(2000)));
    player.move(kPedalUpperLane);
    // The road repeats every 2048 units. In the upper lane only the puddle at 1100 of the second
    // stretch counts, not those at 700 and 2000 of the lower lane.
    EXPECT_THAT(slowDownsUpTo(4096), ElementsAre(reaching(2048 + 1100)));

    // Squeezing the view must not shift the places where the mud begins.
    AndroidJNI::ScaleMyView("39");
    EXPECT_THAT(slowDownsUpTo(6144), ElementsAre(reaching(4096 + 1100)));
}

TEST_F(CycleRaceTest, TheBallAnswersOnlyAfterTheCountdownAndWithinItsReach) {
    player.openLevel(4);
    player.pickGirls({1});
    player.wait(5.5);
    // Three attempts that must stay silent: a drag before the countdown ends, a drag that starts
    // beside the ball, and a push that reaches neither pedal.
    player.drag(kJoystickBall, kPedalLowerLane, 0.1);
    player.wait(0.5);
    player.drag({800, 152}, kPedalLowerLane, 0.1);
    push({940, 152});
    EXPECT_EQ(player.timesHeard("cycle sound.mp3"), 0);
    player.move(kPedalLowerLane);
    // The finger goes out of reach, but the ball stays at the lower pedal and the ride goes on.
    player.move({1000, 300});
    EXPECT_EQ(cycleSounds(), 1);
    EXPECT_EQ(player.centreOf("Phase4_joystick-ball.png"), kPedalLowerLane);
}

TEST_F(CycleRaceTest, WagglingTheBallDuringTheGlideGainsNothingAndLettingGoAlwaysStopsHer) {
    startRace();
    push(kPedalLowerLane);
    // Each return to the pedal interrupts a glide. The ride must be taken up again rather than
    // started on top of the old one, so a single loop sounds.
    for (int waggle = 0; waggle < 5; ++waggle) {
        player.move(kBrake);
        player.move(kPedalLowerLane);
        EXPECT_EQ(cycleSounds(), 1);
    }
    player.move(kBrake);
    // The glide has run out by the time the finger lifts, so the distance read next must not
    // change any more.
    player.wait(2.5);
    player.up();
    const float stoppedAt = distance();
    EXPECT_NEAR(stoppedAt, 640, 60);
    player.wait(2);
    EXPECT_EQ(distance(), stoppedAt);
}

TEST_F(CycleRaceTest, AGlideThatTheLossInterruptsDoesNotRideOn) {
    startRace();
    // With startRace() this makes 50 s, so the push comes about half a second before time runs
    // out. She must still be at her starting place four seconds after the result.
    player.wait(44);
    push(kPedalLowerLane);
    waitForResult();
    player.wait(4);
    EXPECT_EQ(distance(), 512);
}

TEST_F(CycleRaceTest, ARideTakesAsLongOnA30A60OrA144HzDisplay) {
    std::map<int, double> rides;
    for (const int rate : {60, 30, 144}) {
        startRace();
        push(kPedalUpperLane);
        // Cheers add up over the three rides, so each ride waits for one more than it began with.
        const int cheers = player.timesHeard("cheer sound.mp3");
        int frames = 0;
        // The limit is 50 s worth of frames at any rate, so a ride that never ends still leaves
        // the loop.
        while (player.timesHeard("cheer sound.mp3") == cheers && frames < 50 * rate) {
            player.runtime().advance(1.0 / rate);
            ++frames;
        }
        rides[rate] = static_cast<double>(frames) / rate;
        player.up();
        player.back();
    }
    EXPECT_LT(rides[60], 40);
    EXPECT_NEAR(rides[30], rides[60], 0.05);
    EXPECT_NEAR(rides[144], rides[60], 0.05);
}

TEST_F(CycleRaceTest, ThePickedGirlRacesAgainstAnother) {
    for (int girl = 1; girl <= 4; ++girl) {
        startRace(girl);
        const auto own = player.findAll("cycle_Character_" + std::to_string(girl) + ".png");
        // Her picture appears exactly once and in the upper lane, so the rival must be a different
        // girl.
        ASSERT_EQ(own.size(), 1u);
        EXPECT_NEAR(own.front().box.centre().y, 725, 0.1);
        player.back();
    }
}

}  // namespace
}  // namespace lullamoor
