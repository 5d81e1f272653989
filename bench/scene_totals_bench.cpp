// The largest scene file the loader accepts, at its worst: every body, collider and particle
// system a scene may hold (limits::kSceneBodies, kSceneColliders, kSceneParticleSystems,
// kSceneParticles), all at one spot, so that every dynamic body touches every other and every
// static collider, and every particle system keeps its most particles alive. One engine frame
// (physics, contacts, particles), then one frame drawn by SDL's software renderer at 1920 × 1080
// (a machine without a GPU), each the median over the repetitions, in wall-clock time and in
// the thread's processor time.
// Target: frame plus drawing within 16.7 ms, 60 frames a second.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/game_assets.hpp"
#include "app/game_config.hpp"
#include "app/game_types.hpp"
#include "assets/catalogue.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/window.hpp"
#include "host/core/engine.hpp"
#include "host/scene/number_range.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kTargetMs = 1000.0 / 60.0;

/// The scene: a camera, the bodies (each with one circle), the rest of the colliders static,
/// the particle systems sharing the particles evenly.
std::string LargestScene() {
    const int bodies = static_cast<int>(host::limits::kSceneBodies);
    const int colliders = static_cast<int>(host::limits::kSceneColliders);
    const int systems = static_cast<int>(host::limits::kSceneParticleSystems);
    const int particles = static_cast<int>(host::limits::kSceneParticles) / systems;
    std::string s = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]})";
    for (int i = 0; i < bodies; ++i) {
        s += R"(, {"name": "Body)" + std::to_string(i) +
             R"(", "components": [{"type": "RigidBody2D", "bodyType": "dynamic"},
               {"type": "CircleCollider2D", "radius": 0.5},
               {"type": "SpriteRenderer", "sprite": "element_fire"}]})";
    }
    for (int i = bodies; i < colliders; ++i) {
        s += R"(, {"name": "Wall)" + std::to_string(i) +
             R"(", "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})";
    }
    for (int i = 0; i < systems; ++i) {
        s += R"(, {"name": "Sparks)" + std::to_string(i) +
             R"(", "components": [{"type": "ParticleSystem", "loop": true,
               "playOnAwake": true, "burst": )" +
             std::to_string(particles) +
             R"(, "rate": 1000, "duration": 86400, "lifetime": [60, 60], "speed": [0, 0.5],
               "size": [0.1, 0.1], "radius": 1, "sprite": "particle_spark", "maxParticles": )" +
             std::to_string(particles) + "}]}";
    }
    return s + "]}";
}

/// This thread's processor time in milliseconds: what the frame costs the game's own thread,
/// whatever else the machine runs at the time (the wall-clock figures are printed beside it).
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

void LargestAcceptedScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::shared_ptr<const host::SceneSpec> scene;
    try {
        scene =
            host::ParseScene("largest.json", LargestScene(), app::GameTypes(), app::GameAssets());
        // One more body is one too many: the scene measured is the largest there is.
        host::ParseScene("over.json",
                         LargestScene().insert(1, R"("templates": {"One": {"name": "One",
                             "components": [{"type": "RigidBody2D"}]}}, )"),
                         app::GameTypes(), app::GameAssets());
        state.SkipWithError("a scene over the body limit was accepted");
        return;
    } catch (const host::SceneError& e) {
        if (scene == nullptr) {
            state.SkipWithError(e.what());
            return;
        }
    }
    backends::sdl::WindowOptions options;
    options.width = 1920;
    options.height = 1080;
    options.vsync = false;
    options.requireDisplay = false;
    options.rendererName = "software";
    std::optional<backends::sdl::Window> window;
    try {
        window.emplace(options);
    } catch (const backends::sdl::WindowError& e) {
        state.SkipWithError(e.what());
        return;
    }
    const host::EngineConfig config = app::GameConfig();
    host::Engine engine(config);
    host::BuildSceneObjects(engine, scene);
    // Until every system has all its particles out and the bodies have pushed into each other.
    for (int i = 0; i < 30; ++i) {
        engine.Step({});
    }
    backends::sdl::SceneRenderer renderer(*window, app::GameCatalogue());
    renderer.Sprites().Preload();
    std::vector<double> stepMs;
    std::vector<double> drawMs;
    std::vector<double> cpuMs;
    for (auto _ : state) {
        const double c0 = ThreadMs();
        const auto t0 = Clock::now();
        engine.Step({});
        const auto t1 = Clock::now();
        renderer.Draw(engine, 0.0);
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(window->Renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        const auto t2 = Clock::now();
        cpuMs.push_back(ThreadMs() - c0);
        stepMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        drawMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        SDL_RenderPresent(window->Renderer());
    }
    state.counters["bodies"] = host::limits::kSceneBodies;
    state.counters["colliders"] = host::limits::kSceneColliders;
    state.counters["particles"] = host::limits::kSceneParticles;
    state.counters["step_ms_median"] = Median(stepMs);
    state.counters["draw_ms_median"] = Median(drawMs);
    state.counters["frame_ms_median"] = Median(stepMs) + Median(drawMs);
    state.counters["frame_cpu_ms_median"] = Median(cpuMs);
    state.counters["target_ms"] = kTargetMs;
}

}  // namespace

BENCHMARK(LargestAcceptedScene)->Unit(benchmark::kMillisecond)->Iterations(120);

BENCHMARK_MAIN();
