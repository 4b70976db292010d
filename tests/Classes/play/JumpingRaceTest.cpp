/*
 * Plays level nine's race through the fixture's player and checks which result is spoken, what
 * level is stored, and how the race looks and keeps time. A race begins in startRace, which also
 * notes how many results have been heard so far. The waiting helpers compare against that number,
 * so startRace must run before them, and again for each further race in a test.
 */
#include <map>

#include "Classes/shell/Globals.h"
#include "Classes/shell/Language.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"
#include "tests/support/play/Races.h"

namespace lullamoor {
namespace {

constexpr const char* kWon = "congratulation you won the race .mp3";
constexpr const char* kLost = "awww you lost.mp3";

// Searches depth first, looking at the node itself before its children, and returns the first
// label whose text matches exactly, or null. The pointer is borrowed from the tree, so it must not
// be used after the scene has gone.
const engine::Label* findLabel(const engine::Node& node, const std::string& text) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->text() == text)
        return label;
    for (const auto& child : node.children()) {
        if (const engine::Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

class JumpingRaceTest : public GameTest {
protected:
    void startRace(int girl = 1) {
        player.openLevel(9);
        player.pickGirls({girl});
        // The loss is timed from the end of this wait, so a shorter one would shift every expected
        // race time.
        player.wait(6);
        resultsBefore = results();
    }

    // The counts keep growing through a whole test, so only a rise above resultsBefore marks the
    // end of the current race.
    int results() { return player.timesHeard(kWon) + player.timesHeard(kLost); }

    /// Until the result is spoken.
    void tapEvery(double seconds) {
        // The first tap falls due at once. Adding the pace to the due time, not to the current
        // time, keeps a late poll from slowing the taps that follow.
        double next = player.time();
        const auto tapOn = [&] {
            if (player.time() >= next) {
                player.tap(kJumpButton);
                next += seconds;
            }
            return results() > resultsBefore;
        };
        player.waitUntil(tapOn, 40, "the result");
    }

    void waitForTheLoss() {
        player.waitUntil([&] { return results() > resultsBefore; }, 20, "the loss");
    }

    int resultsBefore = 0;
};

TEST_F(JumpingRaceTest, ATapEverySecondAndAHalfWinsAndUnlocksLevelTen) {
    player.openLevel(9);
    playJumpingRace(player);
    EXPECT_EQ(player.timesHeard(kWon), 1);
    EXPECT_EQ(player.timesHeard(kLost), 0);
    EXPECT_EQ(player.storedLevel(), 10);
    EXPECT_EQ(Running_View, 10);
}

TEST_F(JumpingRaceTest, NotTappingLosesWithTheOpponentsFiftySecondJumpAndUnlocksItToo) {
    startRace();
    const double start = player.time();
    player.waitUntil([&] { return player.timesHeard(kLost) == 1; }, 20, "the loss");
    // Fifty-two jumps have 51 gaps of 0.3 seconds, which makes 15.3 seconds. The tolerance is
    // smaller than one gap, so a jump more or fewer would fail.
    EXPECT_NEAR(player.time() - start, 51 * 0.3, 0.2);
    player.wait(1.7);
    player.snapshot("jumping-lost");
    player.waitForScreen(Player::kMap, 0.4);
    EXPECT_EQ(player.timesHeard("magic-chime-01.mp3"), 0);
    // A loss moves progress on just as a win does.
    EXPECT_EQ(player.storedLevel(), 10);
    EXPECT_EQ(Running_View, 10);
}

TEST_F(JumpingRaceTest, ThePaceDecidesAndTheBackKeyDuringTheResultRecordsNothingMore) {
    struct Case {
        double pace;
        const char* result;
        double backAfter;
        int levelAfter;
    };
    // The rows share one player, so stored progress carries over. Going back the moment the win is
    // heard leaves level 9; waiting one second first gives 10, and the later rows stay there.
    for (const auto& [pace, result, backAfter, levelAfter] :
         {Case{0.1, kWon, 0, 9}, {1.7, kWon, 1, 10}, {2.5, kLost, 0, 10}, {5, kLost, 1.9, 10}}) {
        SCOPED_TRACE(pace);
        // An earlier row may have played the same sound, so the check is for one more than before.
        const int before = player.timesHeard(result);
        startRace();
        tapEvery(pace);
        EXPECT_EQ(player.timesHeard(result), before + 1);
        player.wait(backAfter);
        player.back();
        // Four seconds is longer than a result takes to lead to the map, so anything recorded late
        // would show up here.
        player.wait(4);
        EXPECT_EQ(Running_View, levelAfter);
        EXPECT_EQ(player.storedLevel(), levelAfter);
    }
}

TEST_F(JumpingRaceTest, EachJumpBringsTheNextFrameAndARestingButtonBringsNothing) {
    startRace();
    // Two taps 0.8 seconds apart bring one new frame, and the frames wrap from 3 to 1. Background
    // and railing must change together.
    for (const std::string frame : {"2", "3", "1", "2"}) {
        player.tap(kJumpButton);
        player.wait(0.8);
        player.tap(kJumpButton);
        player.wait(0.8);
        EXPECT_TRUE(player.sees("phase9_Background_" + frame + ".png")) << frame;
        EXPECT_TRUE(player.sees("phase9_Railing" + frame + ".png")) << frame;
    }
    // Eight taps made four frames, and the line drops 30 for each: 601 - 120 = 481.
    EXPECT_NEAR(player.centreOf("phase9_line.png").y, 601 - 4 * 30, 0.1);
}

TEST_F(JumpingRaceTest, TheOpponentTakesAsLongOnA30A60OrA144HzDisplay) {
    std::map<int, double> races;
    for (const int rate : {60, 30, 144}) {
        startRace();
        int frames = 0;
        // The limit of 30 simulated seconds ends the loop if no result comes; the 60 Hz race would
        // then count as 30 seconds and miss the expected 15.3.
        while (results() == resultsBefore && frames < 30 * rate) {
            player.runtime().advance(1.0 / rate);
            ++frames;
        }
        // Time is counted in frames, so 918 frames at 60 Hz are 15.3 seconds. One frame at 30 Hz
        // is about 0.033 seconds, within the 0.05 allowed between rates.
        races[rate] = static_cast<double>(frames) / rate;
        player.back();
    }
    EXPECT_NEAR(races[60], 51 * 0.3, 0.2);
    EXPECT_NEAR(races[30], races[60], 0.05);
    EXPECT_NEAR(races[144], races[60], 0.05);
}

TEST_F(JumpingRaceTest, TheResultIsWrittenSmallerInSomeLanguagesAndFitsTheFrameInEvery) {
    const struct {
        int language;
        float size;
    } cases[]{{Chinese, 60}, {Spanish, 170}, {Russian, 60},
              {Korean, 170}, {Dutch, 60},    {kDefaultLanguageID, 170}};
    player.unlockUpTo(9);
    player.goToMap();
    for (const auto [language, size] : cases) {
        // Set before the race opens, so that the level is built in this language.
        LanguageID = language;
        startRace();
        waitForTheLoss();
        // Late enough for the words to be up, yet before the map replaces the scene that holds
        // them.
        player.wait(1.5);
        const engine::Label* result = findLabel(*engine::director().runningScene(), "YOU LOST");
        ASSERT_NE(result, nullptr) << language;
        EXPECT_EQ(result->fontSize(), size) << language;
        // The content size is in the label's own units, so it goes through the world transform
        // before being compared with the screen's width of 1024.
        const engine::Rect words = result->toWorld().apply(engine::Rect::of(result->contentSize()));
        EXPECT_GT(words.x, 0) << language;
        EXPECT_LT(words.right(), 1024) << language;
        player.back();
    }
}

TEST_F(JumpingRaceTest, ThePickedGirlIsTheOneWhoJumps) {
    const engine::Color hairOfGirl[]{
        {0x45, 0x3a, 0x66}, {0xec, 0x74, 0x3c}, {0xff, 0xcf, 0x5c}, {0x4f, 0x2f, 0x2c}};
    for (int girl = 1; girl <= 4; ++girl) {
        player.openLevel(9);
        player.pickGirls({girl});
        const engine::Pixel seen = pixelAt(player.shot(), {802, 412});
        const engine::Color hair = hairOfGirl[girl - 1];
        // The differences of the three channels are summed. Girls 1 and 4 are the closest pair at
        // 10 + 11 + 58 = 79, so the exact hair of one still fails for the other.
        EXPECT_LT(std::abs(seen.r - hair.r) + std::abs(seen.g - hair.g) + std::abs(seen.b - hair.b), 70)
            << girl;
        player.back();
    }
}

}  // namespace
}  // namespace lullamoor
