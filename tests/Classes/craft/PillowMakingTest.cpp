/*
 * Takes the pillow from bare fabric through cutting, ironing, pinning, sewing, stuffing and
 * painting to the fight, and checks each step for what it allows and refuses. The steps build on
 * each other, so the fixture's reach methods run all the earlier ones before a test begins its
 * own. Progress is read mostly from log lines and sound counts, which add up over the whole level
 * and so reveal work done twice. The later tests break off or disturb the level at many points and
 * then require that it can still be finished.
 */
#include <filesystem>

#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PillowSteps.h"
#include "tests/support/play/PlayThroughs.h"
#include "tests/support/play/Toddler.h"

namespace lullamoor {
namespace {

using namespace testing;
using namespace pillow;
using enum Corner;
using engine::formatted;

constexpr const char* kTick = "Pilow_Fight_Decorate_Right.png";
constexpr const char* kClose = "Pilow_Fight_Decorate_Close.png";
constexpr Vec2 kMiddle{512, 384};

class PillowMakingTest : public GameTest {
protected:
    void SetUp() override { player.openLevel(12); }

    // Each of these three helpers starts from a freshly opened level and calls the one before it,
    // so a test should use just one of them.
    void reachPins(int fabric = 1) {
        chooseFabric(player, fabric);
        cut(player);
        iron(player);
    }

    void reachCotton(int fabric = 1) {
        reachPins(fabric);
        pin(player);
        sew(player);
    }

    void reachPainting(int fabric = 1) {
        reachCotton(fabric);
        stuff(player);
        sewShut(player);
    }

    std::string drawingPath() const { return std::filesystem::path(data.path()) / "Image_Save.png"; }
    // Needs a readable picture to be there, so a test calls it only after the painting has been
    // finished with the tick or the cross.
    engine::Image savedDrawing() const { return engine::readPng(drawingPath()).value(); }

    std::vector<std::string> logsStartingWith(const std::string& start) {
        auto lines = player.events("log");
        std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
        return lines;
    }

    // Looks at sounds that were started and never stopped, and picks out the looping ones. Short
    // sounds may still be in that list and do no harm, but a loop would go on for good.
    bool aSoundLoops() const {
        return std::ranges::any_of(player.speaker().unstopped,
                                   [](const auto& one) { return one.second.loops; });
    }

    /// How much of the frame is in the first paint's red.
    int redPixels() {
        // Green and blue may differ from 93 by at most 2, so 91 to 95 pass. That is narrow enough
        // to keep other reds on the screen out of the count.
        return static_cast<int>(std::ranges::count_if(player.shot().pixels, [](engine::Pixel pixel) {
            return pixel.r > 250 && std::abs(pixel.g - 93) < 3 && std::abs(pixel.b - 93) < 3;
        }));
    }
};

TEST_F(PillowMakingTest, IsPlayedFromTheMapToTheStoredProgress) {
    playPillowMakingAndFight(player);
    EXPECT_EQ(player.storedLevel(), 13);
    // Each instruction must be spoken once and only once in a whole play-through, so both a
    // missing line and a repeated one fail.
    for (const char* line :
         {"choose a fabric .mp3", "cut the fabric .mp3", "iron it well .mp3",
          "attach pins to the pillow cover .mp3", "stitch the pillow .mp3", "put some cotton .mp3",
          "stitch it again .mp3", "draw on your pillow .mp3", "choose your favorite color .mp3",
          "tap on the character .mp3", "magic-chime-01.mp3"}) {
        EXPECT_EQ(player.timesHeard(line), 1) << line;
    }

    // Playing the level again when 13 is already stored must neither raise the number nor lower
    // it.
    player.openLevel(12);
    playPillowMakingAndFight(player);
    EXPECT_EQ(player.storedLevel(), 13);
}

TEST_F(PillowMakingTest, CutsPinsAndSeamsGoInAnyOrder) {
    chooseFabric(player, 2);
    // The logged numbers follow the corner and not the order of cutting: top left is 1, top right
    // 2, bottom right 3 and bottom left 4.
    cut(player, {BottomLeft, BottomRight, TopLeft, TopRight});
    EXPECT_THAT(logsStartingWith("indication"),
                ElementsAre("indication4", "indication3", "indication1", "indication2"));
    iron(player);
    pin(player, {BottomRight, TopLeft, BottomLeft, TopRight});
    EXPECT_EQ(player.centreOf("Pilow_Fight_Pinuse4.png"), Vec2(780, 174));

    startSeam(player, BottomRight);  // That side stays open for the cotton.
    sew(player, {BottomLeft, TopLeft, TopRight});
    // There are three lines for four attempts, so the seam begun at the bottom right has left no
    // trace.
    EXPECT_THAT(logsStartingWith("round"),
                ElementsAre("round_indication[3]", "round_indication[1]", "round_indication[2]"));
    stuff(player);
    sewShut(player);
    EXPECT_FALSE(aSoundLoops());
    finishWith(player, kTick);
    EXPECT_TRUE(player.sees("Pilow_Fight_Pillow2.png"));
}

TEST_F(PillowMakingTest, NothingIsTakenOutOfTurn) {
    player.tap({346, 330});  // The board is still growing.
    chooseFabric(player, 3);
    EXPECT_TRUE(player.sees("Pillow3_cutTexture (3).png"));

    // Both touches aim at things that belong to later steps. If either were taken, the cuts that
    // follow would not lead to the iron.
    player.tap({822, 716});                   // The way on, not yet shown.
    player.drag({70, 470}, {250, 450}, 0.3);  // A pin, not yet shown.
    for (const Corner corner : {TopLeft, BottomLeft, BottomRight, TopRight}) {
        startCut(player, corner);
        // Gives each cut the time to run to its end before the next one starts.
        player.wait(2.6);
    }
    // The scissors lie idle until the iron comes, but have done their work.
    const int pickUps = player.timesHeard("tap button.mp3");
    player.down(kMiddle);
    player.wait(3.2);
    player.up();
    EXPECT_EQ(player.timesHeard("tap button.mp3"), pickUps);
    EXPECT_TRUE(player.sees("Pilow_Fight_Iron.png"));
    EXPECT_EQ(player.screen(), kMaking);
}

TEST_F(PillowMakingTest, CreasesGoByMovesOnTheCloth) {
    chooseFabric(player, 1);
    cut(player);
    player.down(player.centreOf("Pilow_Fight_Iron.png"));
    // These 200 moves hold the iron away from the cloth and must not count. The position changes
    // by one each time, so that every call is a real move.
    for (int i = 0; i < 200; ++i) player.move({900, 20 + i % 2});

    int moves = 0;
    for (const auto& [needed, picture] : {std::pair{50, "Pilow_Fight_Crush2.png"},
                                          {80, "Pilow_Fight_Crush3.png"},
                                          {110, "Pilow_Fight_Crush4.png"},
                                          {150, "Pilow_Fight_Stand.png"}}) {
        while (!player.sees(picture) && moves < 200) player.move({500, 384 + ++moves % 2});
        EXPECT_EQ(moves, needed) << picture;
    }
}

TEST_F(PillowMakingTest, ASecondFingerLeavesNoPinLyingAbout) {
    reachPins();
    const Vec2 first = player.centreOf("Pilow_Fight_Pin1.png");
    const Vec2 second = player.centreOf("Pilow_Fight_Pin2.png");
    player.down(first);
    player.move({500, 250});
    // The first finger holds pin 1 in mid-air while a second one touches pin 2. After both are
    // lifted, each pin has to be back at its own place.
    player.down({500, 250}, second);
    player.up();
    EXPECT_EQ(player.centreOf("Pilow_Fight_Pin1.png"), first);
    EXPECT_EQ(player.centreOf("Pilow_Fight_Pin2.png"), second);
}

TEST_F(PillowMakingTest, ACottonBallGoesInOnlyOnce) {
    reachCotton();
    player.down(player.centreOf("Pilow_Fight_Cotton1.png"));
    player.move({731, 470});
    player.up();
    // Touches the spot where the ball has just gone in. A ball that could still be picked up there
    // would be counted again.
    player.drag({731, 470}, {735, 470}, 0.1);
    EXPECT_EQ(player.timesHeard("cotton put in pillow.mp3"), 1);
}

TEST_F(PillowMakingTest, ThePanelActsOnlyOnceShownAndPaintsOnlyWithAColour) {
    reachCotton();
    stuff(player);
    startSeam(player, BottomRight);
    // The last seam is still being sewn while these taps hit the places where the panel's controls
    // will appear. No drawing file may exist after the wait, or the panel has accepted one before
    // it was shown.
    for (const Vec2 point : {Vec2{300, 160}, Vec2{820, 160}, Vec2{820, 600}}) player.tap(point);
    player.wait(7.6);
    EXPECT_FALSE(std::filesystem::exists(drawingPath()));

    // No colour has been chosen, so this stroke must leave nothing: the saved drawing is
    // transparent in every pixel.
    player.drag({300, 400}, {700, 400}, 0.2);
    finishWith(player, kTick);
    EXPECT_THAT(savedDrawing().pixels, Each(Field(&engine::Pixel::a, 0)));
}

TEST_F(PillowMakingTest, ClearKeepsTheColourAndThePaletteScrollsToTheLast) {
    reachPainting();
    // Pushes the palette 400 to the left, which brings the seventh colour within reach.
    player.drag({700, 205}, {300, 205}, 0.4);
    player.wait(1);
    player.tapOn("Pilow_Fight_Color7.png");
    player.drag({300, 500}, {700, 500}, 0.2);
    player.tapOn("Pilow_Fight_Decorate_Delete.png");
    // No colour is picked again after clearing, so this line shows up only if the earlier choice
    // was kept. Below, the first line's place must be empty and the second's fully opaque.
    player.drag({300, 400}, {700, 400}, 0.2);
    finishWith(player, kTick);

    const engine::Image drawing = savedDrawing();
    EXPECT_EQ(pixelAt(drawing, {500, 495}).a, 0);
    EXPECT_THAT(pixelAt(drawing, {500, 395}), FieldsAre(116, 255, 137, 255));
}

class PillowFabricTest : public PillowMakingTest, public WithParamInterface<int> {};

// Follows the red of the drawing from one scene to the next. It is plain on the finished pillow,
// nearly absent when the fight begins, and back when a pillow is thrown, which has to be of the
// chosen fabric too.
TEST_P(PillowFabricTest, TheDrawingShowsOnThePillowAndOnTheThrownOne) {
    reachPainting(GetParam());
    draw(player);
    finishWith(player, kTick);
    player.snapshot(formatted("pillow-finished-%d", GetParam()));
    EXPECT_GT(redPixels(), 2000);
    const float width = player.find("character_selection_back.png").box.width;
    player.wait(0.6);
    EXPECT_GT(player.find("character_selection_back.png").box.width, width) << "the way on pulses";

    goToFight(player);
    player.wait(2);
    EXPECT_LT(redPixels(), 100);
    player.tap({500, 550});
    player.wait(0.6);
    EXPECT_TRUE(player.sees(formatted("Pilow_Fight_Pillow%d.png", GetParam())));
    EXPECT_GT(redPixels(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Each, PillowFabricTest, Values(1, 2, 3));

TEST_F(PillowMakingTest, CloseLeavesAPlainPillow) {
    reachPainting();
    draw(player);
    finishWith(player, kClose);
    EXPECT_LT(redPixels(), 100);
    // Closing still writes a picture, but an empty one, so the fight has no drawing to show.
    EXPECT_THAT(savedDrawing().pixels, Each(Field(&engine::Pixel::a, 0)));
    goToFight(player);
}

TEST_F(PillowMakingTest, AFailedSaveIsNoSuccessButThePillowKeepsItsDrawing) {
    // A folder with the drawing's name makes the save fail. The pillow must then take its drawing
    // from the game itself, and the way to the fight must stay open.
    std::filesystem::create_directory(drawingPath());
    reachPainting();
    draw(player);
    finishWith(player, kTick);
    EXPECT_THAT(logsStartingWith("Image Captured"), IsEmpty());
    EXPECT_GT(redPixels(), 2000);
    goToFight(player);
}

TEST_F(PillowMakingTest, LeavingInMidCutSilencesTheScissorsAndRecordsNothing) {
    chooseFabric(player, 1);
    startCut(player, TopLeft);
    EXPECT_TRUE(aSoundLoops());
    player.back();
    player.waitForScreen(Player::kMap, 1);
    // One more step after the map appears lets the old scene go before the sounds are looked at.
    player.step();
    EXPECT_FALSE(aSoundLoops());
    EXPECT_EQ(player.storedLevel(), 12);
}

/// A moment at which the child walks away, with the tools as she leaves them.
struct LeftOff {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and get the
    // player handed in. The name also ends up in the test's name and may hold only letters, digits
    // and underscores.
    void (*leave)(Player&);
};

/// Its buttons slide out over the cotton.
void openSettings(Player& player) {
    player.tapOn("setting.png");
    player.wait(1.1);
}

// Repeats the fixture's steps as a free function, because the entries of the table have no fixture
// to call.
void makeUpToTheCotton(Player& player) {
    chooseFabric(player, 1);
    cut(player);
    iron(player);
    pin(player);
    sew(player);
}

void makeUpToThePainting(Player& player) {
    makeUpToTheCotton(player);
    stuff(player);
    sewShut(player);
}

// At least one moment from each stage of the level, most of them with the work half done. Entries
// that end without a wait, such as the cut or the seam, leave the tool still moving when the
// play-through takes over.
constexpr std::array kLeftOffs{
    LeftOff{"MidCut",
            [](Player& player) {
                chooseFabric(player, 2);
                startCut(player, BottomLeft);
            }},
    LeftOff{"TwoCutsAndTheSettingsOpen",
            [](Player& player) {
                chooseFabric(player, 1);
                for (const Corner corner : {TopRight, BottomRight}) {
                    startCut(player, corner);
                    player.wait(2.6);
                }
                openSettings(player);
            }},
    LeftOff{"HalfIroned",
            [](Player& player) {
                chooseFabric(player, 3);
                cut(player);
                player.drag(player.centreOf("Pilow_Fight_Iron.png"), {360, 480}, 0.8);
            }},
    LeftOff{"TwoPinsIn",
            [](Player& player) {
                chooseFabric(player, 1);
                cut(player);
                iron(player);
                // Pin 3 goes in before pin 1, so whoever carries on can't assume that the pins
                // were used in order.
                placePin(player, 3, BottomRight);
                placePin(player, 1, TopRight);
            }},
    LeftOff{"MidSeam",
            [](Player& player) {
                chooseFabric(player, 1);
                cut(player);
                iron(player);
                pin(player);
                startSeam(player, TopLeft);
            }},
    LeftOff{"TwoBallsInAndTheSettingsOpen",
            [](Player& player) {
                makeUpToTheCotton(player);
                for (const char* ball : {"Pilow_Fight_Cotton4.png", "Pilow_Fight_Cotton2.png"})
                    player.drag(player.centreOf(ball), {731, 470}, 0.2);
                openSettings(player);
            }},
    LeftOff{"PanelOpenHalfPainted",
            [](Player& player) {
                makeUpToThePainting(player);
                player.tapOn("Pilow_Fight_Color2.png");
                player.drag({300, 400}, {600, 450}, 0.3);
            }},
    LeftOff{"PanelJustClosed",
            [](Player& player) {
                makeUpToThePainting(player);
                player.tapOn(kClose);
            }},
    LeftOff{"TwoHitsIntoTheFight",
            [](Player& player) {
                makeUpToThePainting(player);
                finishWith(player, kTick);
                goToFight(player);
                player.wait(2);
                throwAt(player, 2);
                throwAt(player, 3);
            }},
};

// GoogleTest finds this by the type of its argument and uses it in messages. Without it a failure
// would show the bytes of the struct.
void PrintTo(const LeftOff& leftOff, std::ostream* out) {
    *out << leftOff.name;
}

class PillowLeftOffTest : public PillowMakingTest, public WithParamInterface<LeftOff> {};

TEST_P(PillowLeftOffTest, ThePlayThroughTakesUpFromThere) {
    GetParam().leave(player);
    playPillowMakingAndFight(player);
    EXPECT_EQ(player.screen(), Player::kMap);
    EXPECT_EQ(player.storedLevel(), 13);
    // Both counts cover the time before and after the break. If two cuts were made before it, the
    // play-through may add only the other two, and the same goes for the five balls.
    EXPECT_EQ(logsStartingWith("indication").size(), 4);
    EXPECT_EQ(player.timesHeard("cotton put in pillow.mp3"), 5);
}

INSTANTIATE_TEST_SUITE_P(Each, PillowLeftOffTest, ValuesIn(kLeftOffs),
                         [](const auto& test) { return std::string(test.param.name); });

class PillowToddlerTest : public PillowMakingTest, public WithParamInterface<unsigned> {
protected:
    /// Does the next thing with whatever tool is out, however far the pillow has got.
    void lendAHand(Corner corner) {
        // Does one thing per call and returns at the first tool it sees. Pins and balls are tried
        // before the needle and the iron, and the scissors come last, for when no other tool is
        // out.
        for (int number = 1; number <= 5; ++number) {
            const std::string pin = formatted("Pilow_Fight_Pin%d.png", number);
            const std::string ball = formatted("Pilow_Fight_Cotton%d.png", number);
            if (player.sees(pin)) return placePin(player, number, corner);
            if (player.sees(ball)) return player.drag(player.centreOf(ball), {731, 470}, 0.2);
        }
        if (player.sees("Pilow_Fight_Needle.png")) return startSeam(player, corner);
        if (player.sees("Pilow_Fight_Iron.png")) return iron(player);
        startCut(player, corner);
        // Nothing on screen says whether a fabric, the panel or the way on is waiting, so all
        // three places are tapped. A tap on something not yet shown has no effect.
        for (const Vec2 point : {Vec2{346, 330}, Vec2{820, 160}, Vec2{822, 716}}) player.tap(point);
    }
};

TEST_P(PillowToddlerTest, TheLevelCanStillBeFinished) {
    Toddler toddler(player, GetParam());
    // The corner changes with every round, so in 80 rounds each one gets up to 20 turns and a side
    // that is already done can't hold things up for long.
    for (int round = 0; round < 80 && player.screen() == kMaking; ++round) {
        toddler.touchAbout(2);
        player.wait(3);
        // The toddler may have found the way to the fight during this round, and then there is no
        // pillow left to help with.
        if (player.screen() == kMaking) lendAHand(static_cast<Corner>(round % 4));
    }
    ASSERT_EQ(player.screen(), kFight);
    // In spite of all the stray touches, each side is cut once and sewn once and each ball goes in
    // once.
    EXPECT_EQ(logsStartingWith("indication").size(), 4);
    EXPECT_EQ(logsStartingWith("round").size(), 4);
    EXPECT_EQ(player.timesHeard("cotton put in pillow.mp3"), 5);

    // The toddler may already have hit some of the girls, so winning has to work from whatever is
    // left.
    toddler.touchAbout(5);
    winFight(player);
    EXPECT_EQ(player.storedLevel(), 13);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PillowToddlerTest, Values(1, 2, 3));

}  // namespace
}  // namespace lullamoor
