// Whole runs of the executable, each in a process of its own: how long from process start to
// the first frame, and the process's peak memory, for the headless runner, the window (SDL's
// offscreen driver) and the screenshot run, each beside its target; and how much faster than
// real time a headless arena match of 36,000 frames under a four-finger storm plays, per seed.
//
// Targets: window start to first frame shown at most 150 ms; a screenshot run at most 80 MB;
// a headless match at least 3000 × real time on every seed. The headless start has no target
// of its own. Times include the machine's load; run on a quiet machine for absolute figures.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
    double maxRssMb = 0.0;
    int status = -1;
};

/// Runs the game with `args` and `env` (added to this process's environment). When `marker` is
/// given, the first-frame time is when that line appears on the game's standard error.
RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
                  const std::string& marker) {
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
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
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
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (marker.empty()) {
        r.firstFrameMs = r.exitMs;
    }
    r.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string OutFile(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("cauldron_runs_bench_" + std::to_string(getpid()) + "_" + name))
        .string();
}

void Report(benchmark::State& state, const std::vector<RunResult>& runs, double targetMs,
            double targetMb) {
    double ms = 0.0;
    double mb = 0.0;
    for (const RunResult& r : runs) {
        if (r.status != 0) {
            state.SkipWithError("the game exited with an error");
            return;
        }
        ms += r.firstFrameMs;
        mb = std::max(mb, r.maxRssMb);
    }
    state.counters["first_frame_ms"] = ms / static_cast<double>(runs.size());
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

// The menu's opening scene, as a player's start shows it: one frame, then exit.
void BM_StartHeadless(benchmark::State& state) {
    Measure(state, {"--headless", "--frames", "1"}, {}, "", 0.0, 0.0);
}

void BM_StartWindow(benchmark::State& state) {
    Measure(state, {"--frames", "1", "--frame-times", "--no-save"}, kOffscreen, "first frame shown",
            150.0, 0.0);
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

void BM_HeadlessMatch(benchmark::State& state) {
    constexpr long kFrames = 36000;
    const auto seed = static_cast<std::uint32_t>(state.range(0));
    const std::string script = StormScript(seed, kFrames);
    std::vector<RunResult> runs;
    for (auto _ : state) {
        runs.push_back(RunGame({"--headless", "--scene", "1", "--seed", std::to_string(seed),
                                "--input", script, "--frames", std::to_string(kFrames)},
                               {}, ""));
        state.SetIterationTime(runs.back().exitMs / 1000.0);
    }
    std::filesystem::remove(script);
    double ms = 0.0;
    for (const RunResult& r : runs) {
        if (r.status != 0) {
            state.SkipWithError("the game exited with an error");
            return;
        }
        ms += r.exitMs;
    }
    const double gameMs = static_cast<double>(kFrames) * 1000.0 / 60.0;
    state.counters["x_real_time"] = gameMs / (ms / static_cast<double>(runs.size()));
    state.counters["target_x"] = 3000.0;
}

}  // namespace

BENCHMARK(BM_StartHeadless)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartScreenshot)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessMatch)
    ->DenseRange(1, 5)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
