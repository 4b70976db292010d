#include <benchmark/benchmark.h>

#include "tests/support/play/CleanUpAndFacePainting.h"

namespace lullamoor {
namespace {

/// The touch on the tick: the capture, the cutting out and both files. It should stay under 100 ms.
void keepingAPaintedFace(benchmark::State& state) {
    Player player;
    player.openLevel(7);
    level7::cleanTheRoom(player);
    for (auto _ : state) {
        state.PauseTiming();
        player.wait(0.6);
        level7::openBoard(player, static_cast<int>(state.range()));
        level7::choose(player, "Paint_Brush_Board.png", "face_paint_view_eye_brush16.png");
        player.drag({250, 400}, {550, 300}, 0.3);
        player.draw();
        const Vec2 tick = player.centreOf(level7::kTick);
        state.ResumeTiming();
        player.tap(tick);
    }
}

BENCHMARK(keepingAPaintedFace)
    ->ArgName("girl")
    ->Arg(1)
    ->Arg(3)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lullamoor
