#include "backends/replay/headless_runner.hpp"

#include "backends/replay/script_player.hpp"
#include "backends/replay/trace_writer.hpp"
#include "host/scene/scene_error.hpp"

namespace backends::replay {

int RunHeadless(const host::EngineConfig& config, RunOptions options, std::ostream& out,
                std::ostream& err) {
    host::Engine engine(config);
    bool reached = false;
    engine.SetTraceSink([&](host::TraceKind kind, std::string_view text) {
        if (kind == host::TraceKind::Scene && options.untilScene.has_value() &&
            text == std::to_string(*options.untilScene)) {
            reached = true;
        }
        if (options.trace) {
            out << TraceLine(engine.Frame(), kind, text) << '\n';
        }
    });
    std::optional<ScriptPlayer> player;
    if (options.input.has_value()) {
        player.emplace(std::move(*options.input));
    }
    try {
        if (options.sceneFile.has_value()) {
            engine.LoadSceneFileNow(*options.sceneFile);
        } else {
            engine.LoadSceneNow(options.startScene);
        }
        const long limit = options.frames.value_or(options.untilScene.has_value() ? kUntilSceneLimit
                                                                                  : kDefaultFrames);
        // The start scene itself may be the one waited for.
        engine.Timer().Enable(options.frameTimes);
        while (!reached && engine.Frame() < limit) {
            host::FrameInput input;
            if (player.has_value()) {
                // Part of the frame's input phase; the engine counts the call when it applies it.
                const host::FrameTimer::Scope timed(engine.Timer(), host::FrameTimer::Phase::Input,
                                                    false);
                input = player->NextFrame(engine);
            }
            engine.Step(std::move(input));
        }
    } catch (const host::SceneError& e) {
        out.flush();
        err << "error: " << e.what() << '\n';
        return kRunBadInput;
    } catch (const InputScriptError& e) {
        out.flush();
        err << "error: " << e.what() << '\n';
        return kRunBadInput;
    }
    out.flush();
    if (options.frameTimes) {
        err << engine.Timer().Report();
    }
    if (options.untilScene.has_value() && !reached) {
        err << "error: scene " << *options.untilScene << " was not loaded within " << engine.Frame()
            << " frames\n";
        return kRunNotReached;
    }
    return kRunOk;
}

}  // namespace backends::replay
