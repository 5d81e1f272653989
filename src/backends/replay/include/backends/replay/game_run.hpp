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
    /// True once a stop condition was met or an error ended the run.
    bool Over() const;
    /// The exit code of the run, a `RunExit`; when it stopped by itself without reaching
    /// `untilScene` this writes that error. `interrupted`: the player closed the game first,
    /// which is not a failure.
    int Finish(bool interrupted = false);

    host::Engine& Engine() { return engine_; }

  private:
    void Fail(const char* what);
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
};

}  // namespace backends::replay
