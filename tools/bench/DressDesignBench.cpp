#include <benchmark/benchmark.h>

#include "tests/support/play/DressUp.h"

namespace lullamoor {
namespace {

using namespace dressup;

/// The touch on OK: two pictures saved, the cloth printed and the dress cut from it. Aim: under 150 ms.
void AcceptDressDesign(benchmark::State& state) {
    Player player;
    player.openLevel(6);
    enter(player, 1);
    for (auto _ : state) {
        state.PauseTiming();
        choose(player, kDesign, 2);
        openTab(player, Tab::Stickers);
        placeSticker(player, 1);
        openTab(player, Tab::Brushes);
        for (float y = 220; y < 700; y += 100) player.drag({340, y}, {980, y + 60}, 0.1);
        const Vec2 ok = player.centreOf("dressup_Right.png");
        state.ResumeTiming();
        player.tap(ok);
    }
}
BENCHMARK(AcceptDressDesign)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace lullamoor
