/*
 * Feeds lists of commands to a Replay and checks the text it writes back. answersTo builds a new
 * Replay for each list, so two runs can be compared as whole strings. The tests cover repeatable
 * runs, settings and pictures across a lost context, and recovery after a bad command.
 */
#include "tools/replay/Replay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/image/Png.h"

namespace lullamoor {
namespace {

using namespace testing;

std::string answersTo(const std::vector<std::string>& commands, unsigned seed = 1) {
    std::ostringstream out;
    Replay replay({.seed = seed}, out);
    for (const std::string& command : commands) replay.answer(command);
    return out.str();
}

TEST(Replay, TheSeedDecidesTheWholeRun) {
    const std::vector<std::string> intoTheBalloons{"wait 4",      "tap 529 348", "wait 5",
                                                   "tap 512 409", "wait 4",      "sprites"};
    const std::string run = answersTo(intoTheBalloons);
    EXPECT_THAT(run, HasSubstr("1.500 screen Main Screen\n"));
    EXPECT_THAT(run, HasSubstr("sprite 0.0 0.0 1024.0 768.0 255 ballon_background_Ipad.png\n"));
    EXPECT_EQ(answersTo(intoTheBalloons), run);
    // Without this line, a replay that ignored its seed would pass as well.
    EXPECT_NE(answersTo(intoTheBalloons, 2), run);
}

TEST(Replay, SettingsAreStoredBeforeLaunchAndAShotSurvivesALostContext) {
    const TemporaryFolder shots;
    // The space in the first file name checks that `shot` takes the rest of the line as its path.
    const std::string run = answersTo({"set levelNoSeq 5", "wait 3", "shot " + shots / "first one.png",
                                       "lose-context", "shot " + shots / "second.png"});
    EXPECT_THAT(run, StartsWith("0.000 store levelNoSeq 5\nok\n"));
    // The launch must find the stored 5 and not start progress again from 1.
    EXPECT_THAT(run, Not(HasSubstr("store levelNoSeq 1")));
    // No time passes between the two shots, so the pictures must match pixel for pixel.
    EXPECT_TRUE(engine::readPng(shots / "first one.png").value() ==
                engine::readPng(shots / "second.png").value());
}

TEST(Replay, ABadCommandIsRefusedAndTheNextOneHeard) {
    for (const char* bad :
         {"fly", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "up 1", "set key word", "shot"}) {
        // The error must fill a line of its own, and the closing ok can only come from the valid
        // "wait 0" after it.
        EXPECT_THAT(answersTo({bad, "wait 0"}), ContainsRegex("(^|\n)error: [^\n]+\n(.*\n)*ok\n$")) << bad;
    }
}

}  // namespace
}  // namespace lullamoor
