#pragma once
// One run of the game, stepped a frame at a time by whichever backend drives it: the engine,
// the scripted input that replaces live input when given, the trace and the stop conditions.
// The headless runner steps it in a plain loop; the window steps it from its display frames.
// Bad input (a scene file, a script line) ends the run with one error line and exit 2.

#include <optional>
#include <ostream>

#include "backends/replay/headless_runner.hpp"
#include "backends/replay/script_player.hpp"
#include "host/core/engine.hpp"

namespace backends::replay {

class GameRun {
  public:
    /// Makes the engine from `config`; the trace goes to `out` (flushed per line when
    /// `flushTrace`, for a trace read while the game plays), errors to `err`. `options.frames`
    /// unset means no frame limit. The script moves into the run.
    GameRun(const host::EngineConfig& config, RunOptions options, std::ostream& out,
            std::ostream& err, bool flushTrace = false);

    /// Loads the start scene; false (error written) when it is bad.
    bool Start();
    /// Plays one engine frame with `live` input, or the script's input when there is a
    /// script; false once the run is over (a stop condition was met or an error ended it).
    bool Step(host::FrameInput live = {});
    /// Adds events to the run's script as they become known (online input); the run must have
    /// been given a script, even an empty one.
    void AppendInput(std::vector<ScriptEvent> events);
    /// True once a stop condition was met, an error ended the run, its output could not be
    /// written or a stop signal came (`StopSignal`, looked at before each frame).
    bool Over() const;
    /// Looks whether a stop signal came (`Step` does so itself); true once the run is to stop.
    bool CheckStop();
    /// The signal that cut the run short, or 0.
    int StoppedBy() const { return stopped_; }
    /// Flushes the trace and gives the exit code of the run: a `RunExit`, or `StoppedExitCode`
    /// when a signal stopped it. Writes the one line that says why when it did not end well: it
    /// stopped by itself without reaching `untilScene`, the trace could not be written, a
    /// signal cut it short. `interrupted`: the player closed the game first, not a failure.
    int Finish(bool interrupted = false);

    host::Engine& Engine() { return engine_; }

  private:
    void Fail(const char* what);
    // True when the run writes to `out_` at all.
    bool Writes() const;
    // Notes a write to `out_` that failed; true when it did.
    bool OutputLost();
    // The state lines `options_` asks for after frame `frame`.
    void WriteState(long frame);

    host::Engine engine_;
    RunOptions options_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<ScriptPlayer> script_;
    bool reached_ = false;
    int exit_ = kRunOk;
    bool failed_ = false;
    bool flushTrace_ = false;
    int stopped_ = 0;       // the signal that stopped the run
    int outputError_ = -1;  // errno of the first failed write to `out_`, -1 while none failed
};

}  // namespace backends::replay
