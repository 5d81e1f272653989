// Whole runs of the executable, each in a process of its own, each figure beside its target:
//
// - a window run under SDL's offscreen driver with the software renderer (the accelerated one
//   there is not paced and says nothing of a player's machine), 3 s of the opening: process
//   start to the first frame shown (median, at most 100 ms), the process's peak memory (at most
//   80 MB) and the longest gap between two pictures in the first 3 s (at most 50 ms: no
//   freeze while the sprites are drawn);
// - a screenshot run's start and memory, and the headless start, for reference;
// - a headless arena match under a four-finger storm, per seed: game time over the wall time of
//   its match frames only, up to the frame that loads the winner scene (at least 5000 × real
//   time), over the wall time and over the game's own processor time. The time of a run of the
//   same script that stops after one frame (process start and reading the script) is taken off,
//   measured in the same repetition. Beside them, the same over the time the game itself counts
//   for its frames (--frame-times), which holds neither the start nor the script.
//
// Times include the machine's load, printed beside the storm figures; run pinned to quiet cores
// for absolute figures.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct RunResult {
    double firstFrameMs = 0.0;  // until the marker line, or until exit when none is awaited
    double exitMs = 0.0;
    double cpuMs = 0.0;  // the process's own processor time, user and system
    double maxRssMb = 0.0;
    int status = -1;
    std::string err;  // what the game wrote to standard error
};

/// Runs the game with `args` and `env` (added to this process's environment). When `marker` is
/// given, the first-frame time is when that line appears on the game's standard error.
RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::string& marker, const std::string& stdoutPath = "/dev/null") {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e) {
        envStrings.emplace_back(*e);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& s : envStrings) {
        envp.push_back(s.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{CC_EXE};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argStrings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    RunResult r;
    if (spawned != 0) {
        close(pipeFds[0]);
        return r;
    }
    std::string seen;
    bool marked = marker.empty();
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, static_cast<std::size_t>(n));
        if (!marked && seen.find(marker) != std::string::npos) {
            marked = true;
            r.firstFrameMs =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
    }
    close(pipeFds[0]);
    r.err = seen;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (marker.empty()) {
        r.firstFrameMs = r.exitMs;
    }
    r.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    r.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string OutFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("cauldron_runs_bench_" + std::to_string(getpid()) + "_" + name))
        .string();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The number after `label` in the game's standard error, or -1 when it is not there.
double NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + label.size());
}

void Report(benchmark::State& state, const std::vector<RunResult>& runs, double targetMs,
            double targetMb) {
    std::vector<double> ms;
    double mb = 0.0;
    for (const RunResult& r : runs) {
        if (r.status != 0) {
            state.SkipWithError("the game exited with an error");
            return;
        }
        ms.push_back(r.firstFrameMs);
        mb = std::max(mb, r.maxRssMb);
    }
    state.counters["first_frame_ms_median"] = Median(ms);
    state.counters["max_rss_mb"] = mb;
    if (targetMs > 0.0) {
        state.counters["target_ms"] = targetMs;
    }
    if (targetMb > 0.0) {
        state.counters["target_mb"] = targetMb;
    }
}

void Measure(benchmark::State& state, const std::vector<std::string>& args,
             const std::vector<std::string>& env, const std::string& marker, double targetMs,
             double targetMb) {
    std::vector<RunResult> runs;
    for (auto _ : state) {
        runs.push_back(RunGame(args, env, marker));
        state.SetIterationTime(runs.back().firstFrameMs / 1000.0);
    }
    Report(state, runs, targetMs, targetMb);
}

const std::vector<std::string> kOffscreen{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
const std::vector<std::string> kSoftwareWindow{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                               "SDL_RENDER_DRIVER=software"};

// The menu's opening scene, as a player's start shows it: one frame, then exit.
void BM_StartHeadless(benchmark::State& state) {
    Measure(state, {"--headless", "--frames", "1"}, {}, "", 0.0, 0.0);
}

// Three seconds of the opening in a window, as a player sees the game start.
void BM_StartWindow(benchmark::State& state) {
    std::vector<RunResult> runs;
    std::vector<double> gaps;
    for (auto _ : state) {
        runs.push_back(RunGame({"--frames", "200", "--frame-times", "--no-save"}, kSoftwareWindow,
                               "first frame shown"));
        state.SetIterationTime(runs.back().firstFrameMs / 1000.0);
        gaps.push_back(
            NumberAfter(runs.back().err, "longest gap between pictures in the first 3 s: "));
    }
    Report(state, runs, 100.0, 80.0);
    state.counters["longest_gap_ms_median"] = Median(gaps);
    state.counters["longest_gap_ms_worst"] = *std::max_element(gaps.begin(), gaps.end());
    state.counters["target_gap_ms"] = 50.0;
}

void BM_StartScreenshot(benchmark::State& state) {
    const std::string png = OutFile("shot.png");
    Measure(state, {"--frames", "1", "--screenshot", png}, kOffscreen, "", 0.0, 80.0);
    std::filesystem::remove(png);
}

/// A drag is kept inside the screen (about ±8.9 by ±5 world units), as a script must keep it.
float OnScreenX(float x) {
    return std::clamp(x, -8.5f, 8.5f);
}
float OnScreenY(float y) {
    return std::clamp(y, -4.8f, 4.8f);
}

/// A storm of four fingers over the arena for `frames` frames: each finger touches down at a
/// random point, drags for a few frames and lets go, again and again.
std::string StormScript(std::uint32_t seed, long frames) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> x(-7.5f, 7.5f);
    std::uniform_real_distribution<float> y(-4.5f, 4.5f);
    std::uniform_real_distribution<float> pull(-2.5f, 2.5f);
    std::uniform_int_distribution<int> hold(6, 13);
    std::uniform_int_distribution<int> rest(3, 24);
    struct Event {
        long frame;
        std::string line;
    };
    std::vector<Event> events;
    char line[160];
    for (int finger = 0; finger < 4; ++finger) {
        long t = 5 + finger * 7;
        while (t < frames - 20) {
            const float x0 = x(rng);
            const float y0 = y(rng);
            const float dx = pull(rng);
            const float dy = pull(rng);
            const int n = hold(rng);
            for (int k = 0; k <= n; ++k) {
                const char* phase = k == 0 ? "began" : k == n ? "ended" : "moved";
                const float f = static_cast<float>(k) / static_cast<float>(n);
                std::snprintf(line, sizeof line,
                              "{\"frame\": %ld, \"touch\": {\"finger\": %d, \"phase\": \"%s\", "
                              "\"world\": [%.3f, %.3f]}}",
                              t + k, finger, phase, static_cast<double>(OnScreenX(x0 + dx * f)),
                              static_cast<double>(OnScreenY(y0 + dy * f)));
                events.push_back({t + k, line});
            }
            t += n + rest(rng);
        }
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    const std::string path = OutFile("storm_" + std::to_string(seed) + ".jsonl");
    std::ofstream out(path);
    for (const Event& e : events) {
        out << e.line << '\n';
    }
    return path;
}

// The frame that loads the winner scene (2) in `trace`, or -1.
long WinnerFrame(const std::string& tracePath) {
    std::ifstream in(tracePath);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos && line.compare(space, std::string::npos, " scene 2") == 0) {
            return std::atol(line.c_str());
        }
    }
    return -1;
}

void BM_HeadlessMatch(benchmark::State& state) {
    constexpr long kScriptFrames = 36000;  // longer than any seed's match
    const auto seed = static_cast<std::uint32_t>(state.range(0));
    const std::string script = StormScript(seed, kScriptFrames);
    const std::vector<std::string> common{"--headless",         "--scene", "1",   "--seed",
                                          std::to_string(seed), "--input", script};
    std::vector<std::string> match = common;
    match.insert(match.end(), {"--until-scene", "2"});
    // The start and the reading of the whole script, without the match: the run ends at frame 0,
    // when the arena it starts in is loaded. `--frames 1` would refuse the script, whose touches
    // lie past a one-frame run.
    std::vector<std::string> startOnly = common;
    startOnly.insert(startOnly.end(), {"--until-scene", "1"});
    // Untimed: how many frames the match lasts, from its trace.
    const std::string trace = OutFile("storm_" + std::to_string(seed) + ".trace");
    std::vector<std::string> traced = match;
    traced.push_back("--trace");
    const RunResult first = RunGame(traced, {}, "", trace);
    const long frames = WinnerFrame(trace);
    std::filesystem::remove(trace);
    if (first.status != 0 || frames <= 0) {
        std::filesystem::remove(script);
        const std::string why =
            "the storm match did not reach the winner scene: " +
            first.err.substr(first.err.size() > 200 ? first.err.size() - 200 : 0);
        state.SkipWithError(why.c_str());
        return;
    }
    std::vector<std::string> timed = match;
    timed.push_back("--frame-times");
    std::vector<double> matchMs;
    std::vector<double> matchCpuMs;
    std::vector<double> inGameMs;
    double loadBefore = -1.0;
    getloadavg(&loadBefore, 1);
    for (auto _ : state) {
        const RunResult whole = RunGame(match, {}, "");
        const RunResult start = RunGame(startOnly, {}, "");
        if (whole.status != 0 || start.status != 0) {
            state.SkipWithError("the game exited with an error");
            break;
        }
        matchMs.push_back(std::max(whole.exitMs - start.exitMs, 1e-3));
        matchCpuMs.push_back(std::max(whole.cpuMs - start.cpuMs, 1e-3));
        // The game's own count of its frames' time ("total ... ms" of --frame-times): no
        // process start and no script in it, only the frames and the clock reads that time
        // them, so it errs on the slow side.
        const RunResult own = RunGame(timed, {}, "");
        const std::size_t at = own.err.find("\n  total ");
        long calls = 0;
        double perCall = 0.0;
        double totalMs = 0.0;
        if (own.status == 0 && at != std::string::npos &&
            std::sscanf(own.err.c_str() + at, " total %ld %lf %lf", &calls, &perCall, &totalMs) ==
                3 &&
            totalMs > 0.0) {
            inGameMs.push_back(totalMs);
        }
        state.SetIterationTime(matchMs.back() / 1000.0);
    }
    std::filesystem::remove(script);
    const double gameMs = static_cast<double>(frames) * 1000.0 / 60.0;
    state.counters["match_frames"] = static_cast<double>(frames);
    state.counters["x_real_time_median"] = gameMs / Median(matchMs);
    // The same over the processor time the game itself used: what the machine's other work
    // does not add to (a shared machine's wall times wander by half).
    state.counters["x_real_time_cpu_median"] = gameMs / Median(matchCpuMs);
    if (!inGameMs.empty()) {
        state.counters["x_real_time_in_game_median"] = gameMs / Median(inGameMs);
    }
    state.counters["target_x"] = 5000.0;
    // The machine's load (1-minute average) before and after: wall times follow it.
    double loadAfter = -1.0;
    getloadavg(&loadAfter, 1);
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = loadAfter;
}

}  // namespace

BENCHMARK(BM_StartHeadless)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWindow)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartScreenshot)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessMatch)
    ->DenseRange(1, 5)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
