/*
 * Runs the built game as a separate process and judges it by its exit code, its output and the
 * settings it leaves. Tests of refusals need only the program, while WindowTest starts a virtual X
 * server and plays through xdotool. With --verbose the game prints its calls to the host, and
 * counting those lines shows which scene has been reached. Input is repeated until such a count
 * changes, since a scene may not be listening yet.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "engine/storage/Settings.h"
#include "tests/host/Process.h"
#include "tests/support/Eventually.h"

namespace lullamoor {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Words = std::vector<std::string>;

// Process changes to another folder before it starts the program, so this path has to be absolute.
const std::string kProgram = BUILD_FOLDER "/lullamoor";

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A refusal is exit code 1 and exactly one line of output. finish() comes first, so that the
// output is complete when it is read.
void expectRefusal(const Words& words, const std::string& reason) {
    Process game(words);
    EXPECT_THAT(game.finish(), Optional(1)) << reason;
    EXPECT_THAT(game.lines(), ElementsAre(StartsWith("lullamoor: " + reason)));
}

TEST(ProgramTest, SaysInOneLineWhyItCannotRun) {
    expectRefusal({kProgram, "--loud"}, "unknown option --loud");
    expectRefusal({kProgram, "--verbose", "--data"}, "--data needs a path");
    // Nothing can be created below /dev/null, because it is not a folder.
    expectRefusal({kProgram, "--data", "/dev/null/data"}, "cannot keep progress in /dev/null/data");
    // `env -i` empties the environment, and HOME with it.
    expectRefusal({"-i", kProgram}, "there is no home folder");
    // The data path gets the program past the search for a home folder, so that the display is
    // what it lacks.
    expectRefusal({"-i", "SDL_VIDEODRIVER=x11,wayland,offscreen", kProgram, "--data", "."}, "no display");

    const TemporaryFolder elsewhere;
    // The copy has no assets folder beside it.
    std::filesystem::copy_file(kProgram, elsewhere / "lullamoor");
    expectRefusal({elsewhere / "lullamoor"}, "no assets");
}

TEST(ProgramTest, HelpNeedsNoDisplay) {
    Process game({"-i", kProgram, "--help"});
    EXPECT_THAT(game.finish(), Optional(0));
    EXPECT_THAT(game.output(), StartsWith("usage: lullamoor"));
}

/// The real program on an X server of its own, with no sound card.
class WindowTest : public Test {
protected:
    void SetUp() override {
        // Xvfb writes its display number once it accepts connections. Waiting for the line's end
        // avoids taking the 1 of 12 for the whole number, and the last line is used because
        // warnings may come before it.
        ASSERT_TRUE(eventually([&] {
            return server.output().ends_with("\n") && std::isdigit(server.lines().back()[0]);
        })) << server.output();
        // Starts from an empty environment, so that the settings of whoever runs the tests have no
        // influence.
        environment = {"-i",
                       "PATH=/usr/bin:/bin",
                       "DISPLAY=:" + server.lines().back(),
                       "HOME=" + home.path(),
                       "SDL_AUDIODRIVER=none",
                       "ASAN_OPTIONS=detect_leaks=0"};
    }

    // The exit code is ignored: callers look for the effect in the game and try again.
    void xdotool(const Words& words) { Process(environment + Words{"xdotool"} + words).finish(); }
    void onWindow(const Words& words) { xdotool(Words{"search", "--name", "^Lullamoor$"} + words); }

    /// Scenes take a while to listen, so the click is repeated until it has its effect.
    bool clickUntil(int x, int y, const std::function<bool()>& done) {
        return eventually(
            [&] {
                // Asked before each click, so that no further click is sent once the effect shows.
                if (done()) return true;
                onWindow({"mousemove", "--window", "%1", std::to_string(x), std::to_string(y), "click", "1"});
                return false;
            },
            150ms);
    }

    TemporaryFolder home;
    // Declared before the environment, which SetUp() builds from its output.
    Process server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
    Words environment;
};

TEST_F(WindowTest, GoesFromTheSplashToTheMapAndBackAndQuits) {
    Process game(environment + Words{"LANG=de_AT.UTF-8", kProgram, "--verbose"});
    const auto titles = [&] { return game.timesSaid("host: mainScreenTrue()"); };
    ASSERT_TRUE(eventually([&] { return titles() == 1; })) << game.output();
    EXPECT_EQ(game.timesSaid("host: call_multilang(10)"), 1);

    ASSERT_TRUE(clickUntil(529, 420, [&] { return game.timesSaid("host: showInterstitialAd()") == 1; }));

    // The back button, which is at (63, 703) in the frame, in a window of another shape.
    onWindow({"windowsize", "%1", "512", "256", "windowfocus", "%1"});
    // The frame is stretched to the window on each axis, and its y counts from the bottom: 63 *
    // 512 / 1024 = 31.5 and (768 - 703) * 256 / 768 = 21.7.
    ASSERT_TRUE(clickUntil(32, 22, [&] { return titles() == 2; }));

    ASSERT_TRUE(eventually([&] { return xdotool({"key", "Escape"}), game.hasEnded(); }, 150ms));
    EXPECT_THAT(game.finish(), Optional(0));
    EXPECT_THAT(game.lines(), Contains(StartsWith("no audio device")).Times(1));
    EXPECT_THAT(game.lines(), Not(Contains(StartsWith("missing"))));
    // Without XDG_DATA_HOME the data goes to .local/share in the home folder. The file is read
    // after the game has ended.
    EXPECT_EQ(engine::Settings(home / ".local/share/lullamoor/settings.json").getInt("levelNoSeq"), 1);
}

TEST_F(WindowTest, OpensTheFirstLevelAndLeavesItByTheBackKey) {
    Process game(environment + Words{kProgram, "--verbose"});
    const auto maps = [&] { return game.timesSaid("host: showInterstitialAd()"); };
    ASSERT_TRUE(eventually([&] { return game.timesSaid("host: mainScreenTrue()") == 1; })) << game.output();
    ASSERT_TRUE(clickUntil(529, 420, [&] { return maps() == 1; }));

    // The splash hides the more-games button once, and a level that opens hides it again. The map opens on
    // level 1, whose button is in the middle of the strip.
    const auto hidden = [&] { return game.timesSaid("host: hideMore()"); };
    ASSERT_TRUE(clickUntil(512, 359, [&] { return hidden() == 2; })) << game.output();
    // Escape is sent before each look at the count. Reaching 2 means that the map has been opened
    // again.
    ASSERT_TRUE(eventually([&] { return xdotool({"key", "Escape"}), maps() == 2; }, 300ms)) << game.output();
    ASSERT_TRUE(eventually([&] { return xdotool({"key", "Escape"}), game.hasEnded(); }, 300ms));

    EXPECT_THAT(game.finish(), Optional(0));
    EXPECT_THAT(game.lines(), Not(Contains(StartsWith("missing"))));
    EXPECT_EQ(hidden(), 2);
}

TEST_F(WindowTest, IsQuietAndEndsCleanlyWhenAskedTo) {
    Process game(environment + Words{"XDG_DATA_HOME=" + home.path(), kProgram, "--fullscreen"});
    // The first output shows that the program is running. Without --verbose, the complaint about
    // audio is all it should print.
    ASSERT_TRUE(eventually([&] { return !game.output().empty(); }));
    // `env` replaces itself with the game and keeps the process id, so the signal reaches the game
    // itself.
    game.terminate();
    EXPECT_THAT(game.finish(), Optional(0));
    EXPECT_THAT(game.lines(), ElementsAre(StartsWith("no audio device")));
    EXPECT_TRUE(std::filesystem::exists(home / "lullamoor/settings.json"));
}

TEST_F(WindowTest, SaysInOneLineThatThereIsNoGl) {
    // With no drivers at this path, Mesa cannot provide a context.
    expectRefusal(environment + Words{"LIBGL_DRIVERS_PATH=/nowhere", kProgram}, "no OpenGL ES 2");
}

}  // namespace
}  // namespace lullamoor
