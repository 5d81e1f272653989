/*
 * Drives one engine from scene load to exit code. `Start` loads the scene, `Step` plays a frame,
 * and `Finish` turns the outcome into messages on the error stream and a number. The trace
 * callback runs inside the engine's calls, where it writes lines and marks the awaited scene as
 * reached; errors, signals and lost output set flags of their own. `Over` reads those flags
 * together with the frame limit, so a caller runs `Start` once, repeats `Step` while it returns
 * true, and then calls `Finish`.
 */
#include "backends/replay/game_run.hpp"

#include <cerrno>
#include <cstring>
#include <utility>

#include "backends/replay/stop_signal.hpp"
#include "backends/replay/trace_writer.hpp"
#include "host/core/state_hash.hpp"
#include "host/scene/scene_error.hpp"

namespace backends::replay {

GameRun::GameRun(const host::EngineConfig& config, RunOptions options, std::ostream& out,
                 std::ostream& err, bool flushTrace)
    : engine_(config), options_(std::move(options)), out_(out), err_(err), flushTrace_(flushTrace) {
    // The callback holds `this`, so the run must stay at one address for as long as its engine can
    // call it.
    engine_.SetTraceSink([this, flushTrace](host::TraceKind kind, std::string_view text) {
        // The event's text is compared with the build index in decimal, so 3 matches only "3".
        // This works with tracing off too.
        if (kind == host::TraceKind::Scene && options_.untilScene.has_value() &&
            text == std::to_string(*options_.untilScene)) {
            reached_ = true;
        }
        if (options_.trace) {
            out_ << TraceLine(engine_.Frame(), kind, text) << '\n';
            if (flushTrace) {
                out_.flush();
            }
        }
    });
    if (options_.input.has_value()) {
        script_.emplace(std::move(*options_.input));
        options_.input.reset();
    }
}

void GameRun::Fail(const char* what) {
    out_.flush();
    err_ << "error: " << what << '\n';
    exit_ = kRunBadInput;
    failed_ = true;
}

bool GameRun::Start() {
    engine_.Timer().Enable(options_.frameTimes);
    try {
        // Checked before a scene loads: with a limit of 600 the last frame played is 599, so an
        // event at 600 ends the run here.
        if (script_.has_value() && options_.frames.has_value()) {
            script_->CheckWithin(*options_.frames);
        }
        if (options_.sceneFile.has_value()) {
            engine_.LoadSceneFileNow(*options_.sceneFile);
        } else {
            engine_.LoadSceneNow(options_.startScene);
        }
    } catch (const host::SceneError& e) {
        Fail(e.what());
    } catch (const InputScriptError& e) {
        Fail(e.what());
    }
    // Skipped when the run is over already: a load error, the awaited scene loaded first, or a
    // limit of 0 frames.
    if (!Over() && options_.prepare) {
        options_.prepare(engine_);
    }
    return !Over();
}

void GameRun::AppendInput(std::vector<ScriptEvent> events) {
    script_->Append(std::move(events));
}

bool GameRun::Writes() const {
    return options_.trace || options_.stateHashEvery > 0 || options_.stateTextAt.has_value();
}

bool GameRun::OutputLost() {
    // Only the first failure is kept. An `errno` of 0 still counts as lost output, which is why
    // "none" is -1.
    if (outputError_ < 0 && Writes() && !out_) {
        // The stream keeps no errno: the failed write just set it.
        outputError_ = errno;
    }
    return outputError_ >= 0;
}

bool GameRun::CheckStop() {
    if (stopped_ == 0) {
        stopped_ = StopSignal();
    }
    return stopped_ != 0;
}

bool GameRun::Over() const {
    return failed_ || reached_ || stopped_ != 0 || outputError_ >= 0 ||
           (options_.frames.has_value() && engine_.Frame() >= *options_.frames);
}

bool GameRun::Step(host::FrameInput live) {
    if (Over()) {
        return false;
    }
    if (CheckStop()) {
        return false;
    }
    try {
        host::FrameInput input;
        {
            // Part of the frame's input phase; the engine counts the call when it applies it.
            const host::FrameTimer::Scope timed(engine_.Timer(), host::FrameTimer::Phase::Input,
                                                false);
            input = script_.has_value() ? script_->NextFrame(engine_) : std::move(live);
        }
        engine_.Step(std::move(input));
        // The engine's counter has moved on by now, so the frame just played is one less; the
        // first step reports frame 0.
        WriteState(engine_.Frame() - 1);
        // Playing on into a full disk or a closed pipe would only lose more.
        OutputLost();
    } catch (const host::SceneError& e) {
        Fail(e.what());
    } catch (const InputScriptError& e) {
        Fail(e.what());
    }
    return !Over();
}

void GameRun::WriteState(long frame) {
    const bool hash = options_.stateHashEvery > 0 && frame % options_.stateHashEvery == 0;
    const bool text = options_.stateTextAt == frame;
    if (hash) {
        out_ << frame << " state " << host::HashHex(host::StateHash(engine_)) << '\n';
    }
    if (text) {
        const std::string all = host::StateText(engine_);
        std::string_view rest = all;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            out_ << frame << " state-text " << rest.substr(0, end) << '\n';
            // A last line without a newline gives `npos`; taking the whole rest then ends the
            // loop.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    if ((hash || text) && flushTrace_) {
        out_.flush();
    }
}

int GameRun::Finish(bool interrupted) {
    // Flushing first lets a write that fails only now show up in the `OutputLost` test below.
    out_.flush();
    if (OutputLost()) {
        err_ << "error: the trace could not be written ("
             << (outputError_ != 0 ? std::strerror(outputError_) : "the stream failed")
             << "); what was written of it is incomplete\n";
        exit_ = kRunOutputLost;
    }
    if (options_.frameTimes) {
        err_ << engine_.Timer().Report();
    }
    // A signal outranks the other outcomes: its exit code is returned even if `exit_` holds an
    // error.
    if (stopped_ != 0) {
        err_ << "stopped by " << StopSignalName(stopped_) << " after " << engine_.Frame()
             << " frames"
             << (options_.trace && outputError_ < 0 ? "; the trace of those frames is written" : "")
             << '\n';
        return StoppedExitCode(stopped_);
    }
    if (!failed_ && outputError_ < 0 && !interrupted && options_.untilScene.has_value() &&
        !reached_) {
        err_ << "error: scene " << *options_.untilScene << " was not loaded within "
             << engine_.Frame() << " frames\n";
        exit_ = kRunNotReached;
    }
    return exit_;
}

}  // namespace backends::replay
