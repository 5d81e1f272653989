#pragma once
// A run without a window: fixed 1/60 s frames, input from a script, the trace to a stream.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "backends/replay/input_script.hpp"
#include "host/core/engine.hpp"

namespace backends::replay {

/// What to run and when to stop.
struct RunOptions {
    int startScene = 0;                    ///< build index played first (unless `sceneFile`)
    std::optional<std::string> sceneFile;  ///< a scene file outside the build list
    std::optional<InputScript> input;      ///< scripted input, if any
    std::optional<long> frames;            ///< stop after this many frames
    std::optional<int> untilScene;         ///< stop at the end of the frame that loads this scene
    bool trace = false;                    ///< write the trace to the output stream
    bool frameTimes = false;               ///< write the per-phase frame times to `err` at the end
    /// Write "<frame> state <hash>" (see `host::StateHash`) after frames 0, N, 2N, ... to the
    /// output stream (with or without `trace`); 0 writes none.
    long stateHashEvery = 0;
    /// Write the whole state as text, "<frame> state-text <line>" per value, after this frame:
    /// to find where two runs whose hashes differ part.
    std::optional<long> stateTextAt;
    /// Called once the start scene is loaded, before its first frame (the app sets the match's
    /// balance and sides there); may be empty.
    std::function<void(host::Engine&)> prepare;
};

/// Exit codes of a run.
enum RunExit : int {
    kRunOk = 0,
    kRunNotReached = 1,  ///< `untilScene` was not loaded within the frame limit
    kRunBadInput = 2,    ///< a bad scene file or script line; nothing was played past it
    // 3 is the window's: no window could be opened.
    kRunOutputLost = 4,  ///< the trace (or a screenshot) could not be written whole
    // A run stopped by SIGINT or SIGTERM exits with `StoppedExitCode` (130, 143).
};

/// Frames a run with `untilScene` and no `frames` plays at most (an hour of game time).
inline constexpr long kUntilSceneLimit = 60L * 60L * 60L;
/// Frames a run with neither `frames` nor `untilScene` plays (ten seconds).
inline constexpr long kDefaultFrames = 600;

/// Plays a run on a fresh engine made from `config` (its seed included); the trace goes to
/// `out`, a one-line error to `err`. Returns a `RunExit`. The script moves into the run.
int RunHeadless(const host::EngineConfig& config, RunOptions options, std::ostream& out,
                std::ostream& err);

}  // namespace backends::replay
