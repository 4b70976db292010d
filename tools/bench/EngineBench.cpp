/*
 * Measures single costs of the engine on an empty scene, without the game: stepping and drawing
 * many moving sprites, painting a brush stroke and blending one full-frame picture. Each benchmark
 * sets up its own Stage. Those that draw go through Stage::measure, which also reports draw calls,
 * while stepping is timed in a plain loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/math/Random.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/EmptyApplication.h"
#include "tests/support/HeadlessHost.h"

namespace lullamoor {
namespace {

using namespace engine;

constexpr Size kFrame{1024, 768};

/// The engine on an empty scene.
class Stage {
public:
    // The result is not needed; the call is there so that the engine is up before scene() asks for
    // the running scene.
    Stage() { host.runtime(); }

    Scene& scene() { return *director().runningScene(); }

    /// Times `work` and counts its draw calls, after one run that uploads textures and compiles shaders.
    void measure(benchmark::State& state, const auto& work) {
        work();
        // Read after the first run, so that its draw calls stay out of the count.
        const long callsBefore = renderer().drawCalls();
        for (auto _ : state) work();
        // The total is divided by the number of iterations: 30 calls in 10 iterations are shown as
        // 3.
        state.counters["draw calls"] = {static_cast<double>(renderer().drawCalls() - callsBefore),
                                        benchmark::Counter::kAvgIterations};
    }

    HeadlessHost host{{.application = EmptyApplication::make}};
};

Ptr<Texture> veil(Size size) {
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    // Alpha 128 of 255 is about half transparent, so the picture has to be blended with what lies
    // beneath.
    std::ranges::fill(image.pixels, Pixel::of({250, 180, 200}, 128));
    return std::make_shared<Texture>(image);
}

void addMovingSprites(Scene& scene, long count) {
    // One texture serves all the sprites, so the count changes the number of sprites but not of
    // textures.
    const auto texture = veil({32, 32});
    for (long i = 0; i < count; ++i) {
        // The way out is followed by the same way back, so sprites do not wander off however long
        // the benchmark runs; the random durations keep them out of step with each other.
        const Action drift = moveBy(randomBetween(0.5f, 2), {60, 40});
        // The furthest positions are 950 + 60 = 1010 and 700 + 40 = 740, still inside the 1024 by
        // 768 frame.
        scene.add<Sprite>(0, texture, Vec2{randomBetween(0, 950), randomBetween(0, 700)})
            ->run(forever(sequence(drift, drift->reverse())));
    }
}

void stepMovingSprites(benchmark::State& state) {
    Stage stage;
    addMovingSprites(stage.scene(), state.range());
    for (auto _ : state) stage.host.step();
}
BENCHMARK(stepMovingSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void drawMovingSprites(benchmark::State& state) {
    Stage stage;
    addMovingSprites(stage.scene(), state.range());
    // Spreads the sprites from their starting points; the measured work then asks only for
    // drawing, not for steps.
    stage.host.wait(0.25);
    stage.measure(state, [&] { stage.host.draw(); });
}
// Real time, because CPU time covers just this thread by default and would miss drawing done on
// others.
BENCHMARK(drawMovingSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// One stamp for each unit of the way on a frame-sized canvas, the keeping of its pixels included.
void paintBrushStroke(benchmark::State& state) {
    Stage stage;
    RenderTexture canvas(1024, 768);
    Sprite brush(veil({40, 40}));
    stage.measure(state, [&] {
        canvas.paint([&](Renderer& renderer) {
            for (long along = 0; along < state.range(); ++along) {
                // With 300 stamps x runs from 300 to 599, and each 40-wide stamp overlaps the one
                // before it by 39.
                brush.setPosition({300 + along, 400});
                brush.visit(renderer);
            }
        });
    });
}
BENCHMARK(paintBrushStroke)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void drawFullFrameBlended(benchmark::State& state) {
    Stage stage;
    stage.scene().add<Sprite>(0, veil(kFrame), kFrame / 2.f);
    stage.measure(state, [&] { stage.host.draw(); });
}
BENCHMARK(drawFullFrameBlended)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lullamoor
