// Reading an input script: a storm of four fingers dragging every frame for ten minutes of
// game time (36,000 frames, about 144,000 lines), parsed into events and handed to a player,
// as a headless run does before its first frame. Reported per line. Target: the whole storm read
// in at most 1000 ms, so that the longest script a match makes starts within a second
// (`target_ms`, printed beside the time).

#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "backends/replay/input_script.hpp"
#include "backends/replay/script_player.hpp"

namespace {

std::string Storm(int frames) {
    std::ostringstream out;
    for (int f = 0; f < frames; ++f) {
        for (int finger = 0; finger < 4; ++finger) {
            const int phaseAt = f % 30;
            const char* phase = phaseAt == 0 ? "began" : (phaseAt == 29 ? "ended" : "moved");
            out << "{\"frame\": " << f << ", \"touch\": {\"finger\": " << finger
                << ", \"phase\": \"" << phase << "\", \"screen\": [" << 200 + finger * 400 + phaseAt
                << ".5, " << 300 + phaseAt * 3 << ".25]}}\n";
        }
    }
    return out.str();
}

void BM_ParseStormScript(benchmark::State& state) {
    const std::string text = Storm(static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    for (auto _ : state) {
        std::istringstream in(text);
        backends::replay::ScriptPlayer player(backends::replay::ParseInputScript(in, "storm"));
        lines = static_cast<std::size_t>(player.LastFrame() + 1) * 4;
        benchmark::DoNotOptimize(player);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lines));
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["target_ms"] = 1000.0;
}
BENCHMARK(BM_ParseStormScript)->Arg(36000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
