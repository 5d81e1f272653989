// The balance lab's speed: whole computer-against-computer matches of the default balance at
// normal level, as matches per second and game time per wall-clock time; how much faster every
// core plays them than one; and what the computer's thinking costs an arena frame: a match
// played by the two computers beside the same match replayed from their recorded touches with
// nobody thinking, frame for frame; and the designer's tables of the computer's ladder and
// the default balance.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/build_list.hpp"
#include "app/game_config.hpp"
#include "app/lab.hpp"
#include "app/lab_scene.hpp"
#include "app/lab_settings.hpp"
#include "app/lab_workers.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_opponent.hpp"

namespace {

using Clock = std::chrono::steady_clock;

void BM_LabMatch(benchmark::State& state) {
    app::LabOptions options;
    const auto arena = app::ArenaWith({}, "default");
    std::uint64_t seed = 1;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        const app::MatchResult r = app::PlayLabMatch(arena, options, seed++, 1);
        gameSeconds += r.seconds;
        benchmark::DoNotOptimize(r.winner);
    }
    state.counters["matches_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["game_s_per_match"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LabMatch)->Unit(benchmark::kMillisecond);

// The lab on every core against the lab on one: the same matches played by one worker and by a
// worker per core, as the speed-up of matches per second; the target is 0.8 × cores. The cores
// are those this process may use: on a shared machine, run it under `taskset -c` on the idle
// ones. Each round times both, in turns (one core first, then all first), long enough that the
// workers' start weighs little; the figure is the median round's. The machine's load (1-minute
// average, before and after) is printed beside it.
void BM_LabAcrossCores(benchmark::State& state) {
    double loadBefore = -1.0;
    getloadavg(&loadBefore, 1);
    const int cores = app::CoreCount();
    app::LabOptions options;
    options.matches = 40 * cores;
    std::vector<double> speedups;
    double allSeconds = 0.0;
    for (auto _ : state) {
        double one = 0.0;
        double all = 0.0;
        const bool oneFirst = speedups.size() % 2 == 0;
        for (const int jobs : oneFirst ? std::vector<int>{1, cores} : std::vector<int>{cores, 1}) {
            options.jobs = jobs;
            const auto start = Clock::now();
            benchmark::DoNotOptimize(app::RunLab(options));
            (jobs == 1 ? one : all) = std::chrono::duration<double>(Clock::now() - start).count();
        }
        speedups.push_back(one / all);
        allSeconds += all;
        ++options.seed;
    }
    std::sort(speedups.begin(), speedups.end());
    state.counters["cores"] = cores;
    state.counters["speedup_median"] = speedups[speedups.size() / 2];
    state.counters["speedup_target"] = 0.8 * cores;
    state.counters["matches_per_s_all_cores"] =
        static_cast<double>(options.matches) * static_cast<double>(speedups.size()) / allSeconds;
    double loadAfter = -1.0;
    getloadavg(&loadAfter, 1);
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = loadAfter;
}
BENCHMARK(BM_LabAcrossCores)->Unit(benchmark::kMillisecond)->Iterations(5);

// The designer's tables behind the computer's ladder and the default balance, at full size:
// each level's mirror over 1,000 matches (stalls: a side ten seconds without a launch), each
// pair of neighbouring levels over 500 seeds played on both sides, and the scripted casual
// player against normal at the shipped health and its neighbours, each scripted person against
// every level, and each against the adaptive computer over runs of eight matches (`series`).
// The tables are printed; the counters hold the figures beside their targets.
void BM_DesignerTables(benchmark::State& state) {
    using cauldron::OpponentLevel;
    const OpponentLevel ladder[] = {OpponentLevel::easy, OpponentLevel::normal, OpponentLevel::hard,
                                    OpponentLevel::expert};
    double stalls = 0.0;
    double weakestStep = 1.0;
    double strongestStep = 0.0;
    double casualMedian = 0.0;
    double casualTimeouts = 0.0;
    // The adaptive computer against each person: the person's share of the first match, and of
    // the matches from the fifth on, once it has found its place.
    const cauldron::HumanProfile kPeople[] = {cauldron::HumanProfile::sloppy,
                                              cauldron::HumanProfile::casual,
                                              cauldron::HumanProfile::quick};
    constexpr int kSeries = 8;
    constexpr std::size_t kSettledFrom = 4;
    double first[3] = {};
    double settled[3] = {};
    for (auto _ : state) {
        app::LabOptions o;
        o.jobs = app::CoreCount();
        o.seed = 1;
        for (const OpponentLevel level : ladder) {
            o.matches = 1000;
            o.players = {app::LabPlayer{level}, app::LabPlayer{level}};
            const auto s = app::RunLab(o);
            app::WriteLabTable(o, s, std::cout);
            stalls += s[0].stalls;
        }
        for (std::size_t i = 0; i + 1 < std::size(ladder); ++i) {
            o.matches = 500;
            o.paired = true;
            o.players = {app::LabPlayer{ladder[i + 1]}, app::LabPlayer{ladder[i]}};
            const auto s = app::RunLab(o);
            app::WriteLabTable(o, s, std::cout);
            weakestStep = std::min(weakestStep, static_cast<double>(s[0].aWinRate));
            strongestStep = std::max(strongestStep, static_cast<double>(s[0].aWinRate));
        }
        o.matches = 100;
        o.players = {app::LabPlayer{OpponentLevel::normal, cauldron::HumanProfile::casual},
                     app::LabPlayer{OpponentLevel::normal}};
        o.settings = {app::ParseBalancePairs("Health=4", "bench"),
                      app::ParseBalancePairs("", "bench"),
                      app::ParseBalancePairs("Health=6", "bench")};
        const auto s = app::RunLab(o);
        app::WriteLabTable(o, s, std::cout);
        casualMedian = s[1].median;
        casualTimeouts =
            static_cast<double>(s[1].timeLimited) / static_cast<double>(s[1].results.size());
        o.settings.clear();
        // How people would fare: each scripted person against each level and the adaptive
        // computer, seeds 1-100 on both sides; then against the adaptive computer over a run of
        // eight matches, where it carries its place on the ladder from one to the next.
        std::cout << "\nThe person's share of the matches won (A is the person):\n";
        for (const cauldron::HumanProfile person : kPeople) {
            std::cout << cauldron::ProfileName(person) << ':';
            for (const OpponentLevel level :
                 {OpponentLevel::easy, OpponentLevel::normal, OpponentLevel::hard,
                  OpponentLevel::expert, OpponentLevel::adaptive}) {
                o.players = {app::LabPlayer{OpponentLevel::normal, person}, app::LabPlayer{level}};
                const auto r = app::RunLab(o);
                std::cout << ' ' << cauldron::LevelName(level) << ' '
                          << static_cast<int>(std::lround(r[0].aWinRate * 100.0)) << " %";
            }
            std::cout << '\n';
        }
        o.matches = 60;
        o.series = kSeries;
        for (std::size_t p = 0; p < std::size(kPeople); ++p) {
            o.players = {app::LabPlayer{OpponentLevel::normal, kPeople[p]},
                         app::LabPlayer{OpponentLevel::adaptive}};
            const auto r = app::RunLab(o);
            app::WriteLabTable(o, r, std::cout);
            first[p] = r[0].rounds.front().aWinRate;
            int wins = 0;
            int decided = 0;
            for (std::size_t k = kSettledFrom; k < r[0].rounds.size(); ++k) {
                wins += r[0].rounds[k].aWins;
                decided += r[0].rounds[k].decided;
            }
            settled[p] = decided > 0 ? static_cast<double>(wins) / decided : 0.5;
        }
        o.series = 1;
    }
    state.counters["mirror_stalls"] = stalls;
    state.counters["mirror_stalls_target"] = 0.0;
    state.counters["ladder_step_low"] = weakestStep;
    state.counters["ladder_step_high"] = strongestStep;
    state.counters["ladder_step_target_low"] = 0.65;
    state.counters["ladder_step_target_high"] = 0.80;
    state.counters["casual_normal_median_s"] = casualMedian;
    state.counters["casual_normal_median_target_low_s"] = 60.0;
    state.counters["casual_normal_median_target_high_s"] = 120.0;
    state.counters["casual_normal_timeouts"] = casualTimeouts;
    state.counters["casual_normal_timeouts_target_max"] = 0.01;
    for (std::size_t p = 0; p < std::size(kPeople); ++p) {
        const std::string name = cauldron::ProfileName(kPeople[p]);
        state.counters["adaptive_" + name + "_first_match"] = first[p];
        state.counters["adaptive_" + name + "_matches_5_to_8"] = settled[p];
    }
    state.counters["adaptive_matches_5_to_8_target_low"] = 0.40;
    state.counters["adaptive_matches_5_to_8_target_high"] = 0.60;
}
BENCHMARK(BM_DesignerTables)->Unit(benchmark::kSecond)->Iterations(1);

// One match's frames: with both computers thinking (the touches they made are kept per frame),
// or replayed from those touches with the computers off. Returns the wall seconds of the frames.
double PlayFrames(std::uint64_t seed, long frames, bool thinking,
                  std::vector<std::vector<host::Touch>>& touches) {
    host::Engine engine(app::GameConfig(seed));
    engine.LoadSceneNow(app::kArenaScene);
    cauldron::ContainerOpponent& who = *cauldron::ContainerOpponent::Instance;
    who.ComputerP1 = thinking;
    who.ComputerP2 = thinking;
    const auto start = Clock::now();
    for (long f = 0; f < frames; ++f) {
        host::FrameInput in;
        if (!thinking) {
            in.touches = touches[static_cast<std::size_t>(f)];
        }
        engine.Step(std::move(in));
        if (thinking) {
            touches.push_back(engine.GetInput().Touches());
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ThinkingShareOfTheFrame(benchmark::State& state) {
    constexpr long kFrames = 60 * 60;
    double withThinking = 0.0;
    double withoutThinking = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        std::vector<std::vector<host::Touch>> touches;
        withThinking += PlayFrames(seed, kFrames, true, touches);
        withoutThinking += PlayFrames(seed, kFrames, false, touches);
        ++seed;
    }
    const double frames = static_cast<double>(state.iterations() * kFrames);
    state.counters["frame_us_thinking"] = withThinking / frames * 1e6;
    state.counters["frame_us_replayed"] = withoutThinking / frames * 1e6;
    state.counters["thinking_share"] = (withThinking - withoutThinking) / withThinking;
}
BENCHMARK(BM_ThinkingShareOfTheFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
