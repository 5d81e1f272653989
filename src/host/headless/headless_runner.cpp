/*
 * Runs an engine without a display: loads a scene, then steps it with scripted or empty input
 * until the awaited scene loads or the frame limit is reached. The trace sink both prints the
 * trace and notices the awaited scene. Errors in the scene or the script end the run with a
 * message and their own exit code.
 */
#include "host/headless/headless_runner.hpp"

#include "host/headless/script_player.hpp"
#include "host/headless/trace_writer.hpp"
#include "host/scene_error.hpp"

namespace host::headless {

int RunHeadless(const EngineConfig& config, const RunOptions& options, std::ostream& out,
                std::ostream& err) {
    Engine engine(config);
    bool reached = false;
    // Set before the first load, so that the load's own scene line is seen. It captures locals by
    // reference and is called from inside the engine's work.
    engine.SetTraceSink([&](TraceKind kind, std::string_view text) {
        if (kind == TraceKind::Scene && options.untilScene.has_value() &&
            text == std::to_string(*options.untilScene)) {
            reached = true;
        }
        if (options.trace) {
            out << TraceLine(engine.Frame(), kind, text) << '\n';
        }
    });
    std::optional<ScriptPlayer> player;
    if (options.input.has_value()) {
        player.emplace(*options.input);
    }
    try {
        if (options.sceneFile.has_value()) {
            engine.LoadSceneFileNow(*options.sceneFile);
        } else {
            engine.LoadSceneNow(options.startScene);
        }
        // An explicit frame count wins; otherwise the default depends on whether a scene is
        // awaited.
        const long limit = options.frames.value_or(options.untilScene.has_value() ? kUntilSceneLimit
                                                                                  : kDefaultFrames);
        // The start scene itself may be the one waited for.
        while (!reached && engine.Frame() < limit) {
            engine.Step(player.has_value() ? player->NextFrame(engine) : FrameInput{});
        }
    } catch (const SceneError& e) {
        // Pushes out the trace written so far before the error is reported.
        out.flush();
        err << "error: " << e.what() << '\n';
        return kRunBadInput;
    } catch (const InputScriptError& e) {
        out.flush();
        err << "error: " << e.what() << '\n';
        return kRunBadInput;
    }
    out.flush();
    if (options.untilScene.has_value() && !reached) {
        err << "error: scene " << *options.untilScene << " was not loaded within " << engine.Frame()
            << " frames\n";
        return kRunNotReached;
    }
    return kRunOk;
}

}  // namespace host::headless
