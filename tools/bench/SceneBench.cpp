// What each scene costs while it is played through on the headless host.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/scene/Sprite.h"
#include "tests/support/EmptyApplication.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using namespace engine;

// A screen to watch and the level whose play-through leads to it. The benchmarks take their
// argument as an index into kScenes.
struct SceneOfLevel {
    int level;
    const char* screen;
};

// The title and the map stand under level 1 because openLevel passes through both on its way from
// launch.
constexpr SceneOfLevel kScenes[]{
    {1, Player::kTitle},         {1, Player::kMap},           {1, "lm_balloon view"},
    {2, "Character Selection2"}, {2, "Bouncing View"},        {3, "Candy Hunt View"},
    {4, "Character Selection1"}, {4, "LM_Cycle Race"},        {5, "balloon view"},
    {6, "LM_dressup view"},      {7, "Trash View"},           {7, "LM_Face Paint View"},
    {8, "LM_INVITE VIEW"},       {9, "LM_Jumping_view"},      {10, "LM_ManiCareFirst"},
    {10, "LM_ManiCare"},         {10, "LM_ManiCAREView2"},    {11, "LM_PANVIEW"},
    {11, "Eating View"},         {12, "LM_Pilow Fight View"}, {12, "LM_fight view"}};

constexpr int kStepsBetweenFrames = 20;

double millisecondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Mean {
    double sum = 0;
    long count = 0;

    void add(double value) {
        sum += value;
        ++count;
    }
    // An empty mean gives 0 instead of dividing by zero, as for a screen that was never reached.
    double value() const { return sum / static_cast<double>(std::max(count, 1L)); }
};

/// The yardstick for a frame: one blended picture over all of it.
double blendedFrameMilliseconds() {
    HeadlessHost host({.application = EmptyApplication::make});
    host.runtime();
    Image veil(1024, 768);
    std::ranges::fill(veil.pixels, Pixel::of({250, 180, 200}, 128));
    director().runningScene()->add<Sprite>(0, std::make_shared<Texture>(veil), Vec2{512, 384});
    // Drawn once outside the mean, so that work done only the first time, such as uploading the
    // texture, does not count.
    host.draw();
    Mean frame;
    while (frame.count < 200) frame.add(millisecondsFor([&] { host.draw(); }));
    return frame.value();
}

// Starts a new peak from the memory in use now. Free heap goes back to the system first, or it
// would still count; writing 5 to clear_refs then makes Linux reset the resident peak that
// peakMegabytes reads.
void forgetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Skips word by word to the label; the number after it is in kilobytes, so 204800 becomes 200.
    // If the label is not found, the result is 0.
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Draws now and then, as a window would, and times what is done on one screen.
class TimingPlayer : public Player {
public:
    explicit TimingPlayer(std::string watched) : watched_(std::move(watched)) {}

    void step() override {
        const bool wasThere = screen() == watched_;
        const double stepTime = millisecondsFor([&] { Player::step(); });
        const bool isThere = screen() == watched_;
        const bool arrived = isThere && !wasThere;
        // Only a step that both begins and ends on the watched screen counts here; the one that
        // arrives goes into `opening`.
        if (wasThere && isThere) steps.add(stepTime);
        // An arrival is drawn at once and leaves the step count alone. Other steps are drawn only
        // when the count reaches a multiple of 20.
        if (!arrived && ++stepCount_ % kStepsBetweenFrames != 0) return;

        const double frameTime = millisecondsFor([&] { draw(); });
        // Opening is the arriving step plus its first frame, say 30 + 12 = 42 ms, and the slowest
        // is kept if the screen opens more than once.
        if (arrived) opening = std::max(opening, stepTime + frameTime);
        if (wasThere && isThere) frames.add(frameTime);
    }

    Mean steps, frames;
    double opening = 0;

private:
    std::string watched_;
    long stepCount_ = 0;
};

void played(benchmark::State& state) {
    const SceneOfLevel& scene = kScenes[state.range()];
    // Measured before the peak is reset and the player made, so that its host and picture do not
    // add to the scene's memory.
    const double yardstick = blendedFrameMilliseconds();
    forgetPeakMemory();
    TimingPlayer player(scene.screen);
    for (auto _ : state) playLevel(player, scene.level);

    state.SetLabel(scene.screen);
    // "frame/blend" sets the frame against this machine's own blending speed: 6 ms over a
    // yardstick of 2 ms gives 3.
    state.counters = {{"step ms", player.steps.value()},
                      {"frame ms", player.frames.value()},
                      {"frame/blend", player.frames.value() / yardstick},
                      {"open ms", player.opening},
                      {"peak MB", peakMegabytes()}};
}

void leftAloneForAnHour(benchmark::State& state) {
    const SceneOfLevel& scene = kScenes[state.range()];
    Player player;
    // Plays just until the screen comes up and then lifts the fingers, so the scene is left
    // untouched from there on.
    player.breakOffWhen([&] { return player.screen() == scene.screen; },
                        [&] { playLevel(player, scene.level); });
    // Recorded events and running sound effects are cleared before the heap is read, so that they
    // do not pass for growth of the scene. uordblks counts the bytes in use, not the free ones
    // malloc holds.
    const auto heapAfter = [&](double seconds) {
        player.wait(seconds);
        player.forgetEvents();
        audio().stopAllEffects();
        return static_cast<double>(mallinfo2().uordblks);
    };
    // The first five minutes let the scene settle; growth is what the following hour adds to that,
    // and it is negative if the heap shrinks.
    const double settled = heapAfter(300);
    for (auto _ : state) state.counters["growth KB"] = (heapAfter(3600) - settled) / 1024;
    state.SetLabel(scene.screen);
}

void allTwelveLevels(benchmark::State& state) {
    forgetPeakMemory();
    // Timings for the map are collected but not reported; this player is used because it draws, so
    // that memory taken by drawing is part of the peak.
    TimingPlayer player(Player::kMap);
    for (auto _ : state) {
        // The order matters: openLevel stores progress only before launch, so the later levels
        // rely on what the game itself has unlocked during this run.
        for (int level = 1; level <= 12; ++level) playLevel(player, level);
    }
    state.counters["peak MB"] = peakMegabytes();
}

// DenseRange includes its upper end, hence the - 1. One iteration, because a second would start on
// the map and never pass the title screen.
BENCHMARK(played)->DenseRange(0, std::size(kScenes) - 1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(leftAloneForAnHour)->DenseRange(0, std::size(kScenes) - 1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(allTwelveLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace lullamoor
