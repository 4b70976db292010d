// How long the game takes from its start to its first picture in a real window, beside a window with nothing
// in it. Both run on an X server of their own, on the software renderer.

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <thread>

#include "tests/host/Process.h"
#include "tests/support/Eventually.h"
#include "tests/support/TemporaryFolder.h"

namespace lullamoor {
namespace {

using Words = std::vector<std::string>;

constexpr const char* kShown = "first picture shown";

class Display {
public:
    Display() {
        if (!eventually([&] { return server_.output().ends_with("\n"); })) return;
        const std::string number = server_.lines().back();
        if (!number.empty() && std::isdigit(number[0])) name_ = ":" + number;
    }

    /// Empty when no server could be started.
    const std::string& name() const { return name_; }

private:
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}};
    std::string name_;
};

void firstPicture(benchmark::State& state, const Words& program) {
    static const Display display;
    if (display.name().empty()) return state.SkipWithError("no X server");
    const TemporaryFolder home;
    const Words environment{"-i", "PATH=/usr/bin:/bin", "DISPLAY=" + display.name(), "HOME=" + home.path(),
                            "SDL_AUDIODRIVER=none"};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Words words = environment;
        words.insert(words.end(), program.begin(), program.end());
        Process shown(words);
        const bool showed = eventually([&] { return shown.timesSaid(kShown) == 1 || shown.hasEnded(); },
                                       std::chrono::milliseconds(1));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (!showed || shown.timesSaid(kShown) != 1) return state.SkipWithError(shown.output().c_str());
        state.SetIterationTime(took.count());
    }
}

BENCHMARK_CAPTURE(firstPicture, emptyWindow, Words{BUILD_FOLDER "/empty-window"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(firstPicture, game, Words{BUILD_FOLDER "/lullamoor", "--verbose"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace lullamoor
