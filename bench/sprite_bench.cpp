// Drawing the catalogue's sprites from their recipes: every sprite one after another (what a
// start-up that waited for all of them would cost) and the slowest single sprite (what the one
// browser frame that draws it between two pictures must fit, the browser having no thread to
// draw on). Target: the slowest sprite at most 25 ms here, so that at the browser's slower
// pace a frame that draws it stays within the 50 ms longest gap between two pictures.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_assets.hpp"
#include "assets/catalogue.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void BM_DrawEverySprite(benchmark::State& state) {
    const assets::Catalogue& catalogue = app::GameCatalogue();
    const std::vector<std::string> names = catalogue.SpriteNames();
    std::vector<double> slowest(names.size(), 0.0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(catalogue.DrawSprite(names[i]).pixels.data());
            slowest[i] = std::max(
                slowest[i], std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
    }
    const auto worst = std::max_element(slowest.begin(), slowest.end());
    state.counters["sprites"] = static_cast<double>(names.size());
    state.counters["slowest_ms"] = *worst;
    state.counters["target_slowest_ms"] = 25.0;
    state.SetLabel("slowest: " + names[static_cast<std::size_t>(worst - slowest.begin())]);
}

}  // namespace

BENCHMARK(BM_DrawEverySprite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
