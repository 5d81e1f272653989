#pragma once
// Runs the real game headless, in process, for scenario tests: the build list, every game type,
// real physics, an input script given as text, and the trace split into lines.

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "backends/replay/headless_runner.hpp"
#include "backends/replay/input_script.hpp"
#include "support/game_config.hpp"

namespace test_support {

/// One scenario run: where it starts, what is typed, when it stops.
struct Scenario {
    int scene = 0;                         ///< build index to start in
    std::optional<std::string> sceneFile;  ///< or a scene file
    std::string script;                    ///< input script text (JSON Lines), may be empty
    std::optional<long> frames;            ///< stop after this many frames
    std::optional<int> untilScene;         ///< stop once this scene loads
    std::uint64_t seed = 1;                ///< seed of the random source
};

/// What a run wrote.
struct ScenarioResult {
    int exitCode = 0;
    std::vector<std::string> trace;  ///< "<frame> <kind> <text>" lines
    std::string errors;              ///< the error stream

    /// Index of the first trace line from `from` on that contains `text`, or -1.
    int Find(const std::string& text, int from = 0) const {
        for (int i = from; i < static_cast<int>(trace.size()); ++i) {
            if (trace[static_cast<std::size_t>(i)].find(text) != std::string::npos) {
                return i;
            }
        }
        return -1;
    }
    /// Number of trace lines that contain `text`.
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : trace) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    /// Frame number of trace line `index`.
    long FrameOf(int index) const { return std::stol(trace.at(static_cast<std::size_t>(index))); }
};

/// Plays `s` and returns its trace; the run always traces.
inline ScenarioResult RunScenario(const Scenario& s) {
    const host::EngineConfig config = GameConfig(s.seed);
    backends::replay::RunOptions options;
    options.startScene = s.scene;
    options.sceneFile = s.sceneFile;
    options.frames = s.frames;
    options.untilScene = s.untilScene;
    options.trace = true;
    if (!s.script.empty()) {
        std::istringstream in(s.script);
        options.input = backends::replay::ParseInputScript(in, "script");
    }
    std::ostringstream out;
    std::ostringstream err;
    ScenarioResult r;
    r.exitCode = backends::replay::RunHeadless(config, options, out, err);
    r.errors = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        r.trace.push_back(line);
    }
    return r;
}

}  // namespace test_support
