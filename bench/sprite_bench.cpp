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

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void BM_DrawEverySprite(benchmark::State& state) {
    const assets::Catalogue& catalogue = app::GameCatalogue();
    const std::vector<std::string> names = catalogue.SpriteNames();
    std::vector<std::vector<double>> ms(names.size());
    std::vector<double> allMs;
    for (auto _ : state) {
        double all = 0.0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(catalogue.DrawSprite(names[i]).pixels.data());
            ms[i].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            all += ms[i].back();
        }
        allMs.push_back(all);
    }
    // Each sprite's median over the repetitions, so that one slice of time lost to another
    // process does not make a sprite the slowest.
    std::vector<double> medians;
    for (const std::vector<double>& m : ms) {
        medians.push_back(Median(m));
    }
    const auto worst = std::max_element(medians.begin(), medians.end());
    state.counters["sprites"] = static_cast<double>(names.size());
    state.counters["all_ms_median"] = Median(allMs);
    state.counters["slowest_ms_median"] = *worst;
    state.counters["target_slowest_ms"] = 25.0;
    state.SetLabel("slowest: " + names[static_cast<std::size_t>(worst - medians.begin())]);
}

}  // namespace

BENCHMARK(BM_DrawEverySprite)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK_MAIN();
