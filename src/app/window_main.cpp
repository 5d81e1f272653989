#include "app/window_main.hpp"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "assets/catalogue.hpp"
#include "backends/replay/input_script.hpp"
#include "backends/replay/script_player.hpp"
#include "backends/replay/trace_writer.hpp"
#include "backends/sdl/png_file.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/sdl_audio.hpp"
#include "backends/sdl/sdl_input.hpp"
#include "backends/sdl/window.hpp"
#include "host/core/engine.hpp"
#include "host/scene/scene_error.hpp"

namespace app {

namespace {

constexpr double kStep = host::Engine::kDeltaTime;
// At most this many game frames catch up after a stall; the rest of the backlog is dropped
// rather than making the game run in fast-forward.
constexpr int kMaxStepsPerDraw = 5;

double Seconds(Uint64 counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int RunWindowGame(const CommandLine& cl, std::ostream& out, std::ostream& err) {
    const bool screenshot = cl.screenshot.has_value();
    backends::sdl::WindowOptions options;
    if (screenshot) {
        // The picture is the logical screen pixel for pixel, with no bars.
        options.width = 1920;
        options.height = 1080;
        options.vsync = false;
        // A screenshot needs no display and no GL: the software renderer draws it in memory.
        options.inMemory = true;
    }
    options.fullscreen = cl.fullscreen && !screenshot;

    std::optional<backends::replay::ScriptPlayer> script;
    if (cl.input.has_value()) {
        try {
            script.emplace(backends::replay::LoadInputScript(*cl.input));
        } catch (const backends::replay::InputScriptError& e) {
            err << "error: " << e.what() << '\n';
            return 2;
        }
    }

    std::optional<backends::sdl::Window> window;
    try {
        window.emplace(options);
    } catch (const backends::sdl::WindowError& e) {
        err << "cauldron-clash: " << e.what() << '\n';
        return kExitNoWindow;
    }

    const assets::Catalogue& catalogue = GameCatalogue();
    // The sound device outlives the engine, which sends to it until its last object is gone.
    backends::sdl::SdlAudio audio(catalogue);
    if (!audio.IsOpen()) {
        err << "cauldron-clash: " << audio.Error() << "; playing without sound\n";
    }
    host::EngineConfig config;
    config.types = &GameTypes();
    config.assets = &catalogue;
    config.buildList = BuildList();
    config.seed = cl.seed;
    host::Engine engine(config);
    bool reached = false;
    engine.SetTraceSink([&](host::TraceKind kind, std::string_view text) {
        if (kind == host::TraceKind::Scene && cl.untilScene.has_value() &&
            text == std::to_string(*cl.untilScene)) {
            reached = true;
        }
        if (cl.trace) {
            // Flushed at once: a trace of a window run is read while the game plays.
            out << backends::replay::TraceLine(engine.Frame(), kind, text) << std::endl;
        }
    });
    engine.SetAudioDevice(&audio);
    backends::sdl::SceneRenderer renderer(*window, catalogue);
    backends::sdl::SdlInput input(*window);
    SDL_StartTextInput();

    const auto done = [&] {
        return input.QuitRequested() || reached ||
               (cl.frames.has_value() && engine.Frame() >= *cl.frames);
    };
    // One game frame: with a script, the script alone drives the game so that a run replays
    // exactly; the window still takes the close button, F11 and skips.
    using Phase = host::FrameTimer::Phase;
    engine.Timer().Enable(cl.frameTimes);
    const auto step = [&] {
        host::FrameInput frameInput;
        {
            // Part of the frame's input phase; the engine counts the call when it applies it.
            const host::FrameTimer::Scope timed(engine.Timer(), Phase::Input, false);
            host::FrameInput live = input.TakeFrame();
            frameInput = script.has_value() ? script->NextFrame(engine) : std::move(live);
        }
        engine.Step(std::move(frameInput));
    };
    const auto draw = [&](double seconds) {
        const host::FrameTimer::Scope timed(engine.Timer(), Phase::Draw);
        renderer.Draw(engine, seconds);
        SDL_RenderPresent(window->Renderer());
    };
    try {
        if (cl.sceneFile.has_value()) {
            engine.LoadSceneFileNow(*cl.sceneFile);
        } else {
            engine.LoadSceneNow(cl.scene.value_or(kFollowerScene));
        }
        if (screenshot) {
            SDL_Event e;
            while (!done()) {
                while (SDL_PollEvent(&e) != 0) {
                    if (e.type == SDL_QUIT) {
                        input.Handle(e, engine);
                    }
                }
                step();
            }
            {
                const host::FrameTimer::Scope timed(engine.Timer(), Phase::Draw);
                renderer.Draw(engine, engine.Time());
            }
            backends::sdl::WritePng(*cl.screenshot, window->ReadPixels());
            SDL_RenderPresent(window->Renderer());
        } else {
            // Every sprite is drawn now, while the opening plays its first frame, so that no
            // craft later waits for its product's picture.
            draw(0.0);
            if (cl.frameTimes) {
                // Start-up is measured from outside up to this line.
                err << "first frame shown" << std::endl;
            }
            renderer.Sprites().Preload();
            double accumulator = 0.0;
            Uint64 last = SDL_GetPerformanceCounter();
            const Uint64 start = last;
            while (!done()) {
                SDL_Event e;
                while (SDL_PollEvent(&e) != 0) {
                    input.Handle(e, engine);
                }
                const Uint64 now = SDL_GetPerformanceCounter();
                double elapsed = std::min(Seconds(now - last), 0.25);
                last = now;
                // A display at 60 Hz presents every 1/60 s give or take a little; counting that
                // as exactly one step keeps the game from stepping twice and then not at all.
                if (elapsed > kStep - 0.002 && elapsed < kStep + 0.002) {
                    elapsed = kStep;
                }
                accumulator += elapsed;
                int steps = 0;
                while (accumulator >= kStep && steps < kMaxStepsPerDraw && !done()) {
                    step();
                    accumulator -= kStep;
                    ++steps;
                }
                if (steps == kMaxStepsPerDraw) {
                    accumulator = 0.0;
                }
                draw(Seconds(now - start));
                if (!window->HasVsync()) {
                    // Without vsync, sleep until the next step is due instead of spinning.
                    const double wait = kStep - accumulator;
                    if (wait > 0.001) {
                        SDL_Delay(static_cast<Uint32>(wait * 1000.0));
                    }
                }
            }
        }
    } catch (const host::SceneError& e) {
        out.flush();
        err << "error: " << e.what() << '\n';
        return 2;
    } catch (const backends::replay::InputScriptError& e) {
        out.flush();
        err << "error: " << e.what() << '\n';
        return 2;
    } catch (const backends::sdl::PngError& e) {
        err << "error: " << e.what() << '\n';
        return 1;
    } catch (const backends::sdl::WindowError& e) {
        err << "error: " << e.what() << '\n';
        return 1;
    }
    out.flush();
    if (cl.frameTimes) {
        err << engine.Timer().Report();
    }
    if (cl.untilScene.has_value() && !reached && !input.QuitRequested()) {
        err << "error: scene " << *cl.untilScene << " was not loaded within " << engine.Frame()
            << " frames\n";
        return 1;
    }
    return 0;
}

}  // namespace app
