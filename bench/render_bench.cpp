// Drawing one arena frame with 300 elements in the window backend, under SDL's offscreen video
// driver, with the accelerated renderer SDL picks there and with the software renderer; beside
// it one engine frame of the same scene, and a bare SDL loop drawing the same textured quads,
// so that the cost of drawing and our overhead over SDL read as ratios of one run.
//
// Every drawn frame ends with a one-pixel read-back, which waits until the renderer has really
// finished the frame (a GPU renderer otherwise only queues the work).
//
// Each case opens its own window and renderer and checks the renderer by name: the software
// cases must run in "software", the accelerated ones in anything else (they are skipped with
// the reason when SDL offers only software here). The label of each line names the renderer.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "assets/catalogue.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/window.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/sprite_renderer.hpp"

namespace {

constexpr int kElements = 300;
const char* const kKinds[] = {"element_fire",   "element_water",  "element_earth",
                              "element_death",  "element_shield", "element_shit",
                              "element_energy", "element_ice",    "element_air"};

void UseOffscreen() {
    // An explicit driver on the command line's environment wins; CI has no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

backends::sdl::WindowOptions Options(const char* renderer) {
    backends::sdl::WindowOptions o;
    o.width = 1920;
    o.height = 1080;
    o.vsync = false;
    o.requireDisplay = false;
    if (renderer != nullptr) {
        o.rendererName = renderer;
    }
    return o;
}

// The arena scene with 300 elements: each a sprite with its glow behind it and a body, laid out
// on a grid over the field as a full arena would hold them.
std::unique_ptr<host::Engine> ArenaWithElements() {
    host::EngineConfig config;
    config.types = &app::GameTypes();
    config.assets = app::GameAssets();
    config.buildList = app::BuildList();
    config.seed = 1;
    auto engine = std::make_unique<host::Engine>(config);
    engine->LoadSceneNow(app::kArenaScene);
    for (int i = 0; i < kElements; ++i) {
        host::Object& o = engine->CreateObject("Element" + std::to_string(1000 + i));
        o.tag = "Element";
        o.SetPosition(
            {-7.5f + 0.6f * static_cast<float>(i % 25), -4.4f + 0.8f * static_cast<float>(i / 25)});
        o.AddComponent<host::RigidBody2D>();
        auto& collider = o.AddComponent<host::CircleCollider2D>();
        // Small enough to lie apart on the grid; a collider's Awake reshapes the body it has.
        collider.radius = 0.25f;
        collider.Awake();
        auto& sprite = o.AddComponent<host::SpriteRenderer>();
        sprite.sprite = host::SpriteRef{kKinds[i % 9]};
        sprite.size = {0.9f, 0.9f};
        sprite.sortingOrder = 5;
        host::Object& glow = engine->CreateObject("Glow");
        glow.SetParent(&o);
        glow.SetPosition(o.Position());
        auto& halo = glow.AddComponent<host::SpriteRenderer>();
        halo.sprite = host::SpriteRef{"element_glow"};
        halo.size = {1.3f, 1.3f};
        halo.color = {1.0f, 1.0f, 1.0f, 0.55f};
        halo.sortingOrder = 4;
    }
    engine->Step({});
    return engine;
}

// Opens the window of one case and checks that it draws with the renderer the case is about;
// on a mismatch the case is skipped with the reason and no window is left open.
bool OpenFor(benchmark::State& state, std::optional<backends::sdl::Window>& window,
             const char* rendererName) {
    UseOffscreen();
    try {
        window.emplace(Options(rendererName));
    } catch (const backends::sdl::WindowError& e) {
        state.SkipWithError(e.what());
        return false;
    }
    const std::string name = window->RendererName();
    const bool wantSoftware = rendererName != nullptr && std::string(rendererName) == "software";
    if (wantSoftware != (name == "software")) {
        const std::string why = wantSoftware ? "asked for the software renderer, got " + name
                                             : "no accelerated renderer here; SDL picked " + name;
        window.reset();
        state.SkipWithError(why.c_str());
        return false;
    }
    state.SetLabel(name);
    return true;
}

void WaitForRenderer(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

void DrawArenaFrame(benchmark::State& state, const char* rendererName) {
    std::optional<backends::sdl::Window> window;
    if (!OpenFor(state, window, rendererName)) {
        return;
    }
    const std::unique_ptr<host::Engine> engine = ArenaWithElements();
    backends::sdl::SceneRenderer renderer(*window, app::GameCatalogue());
    renderer.Draw(*engine, 0.0);  // draws the sprites into textures once, outside the timing
    WaitForRenderer(window->Renderer());
    for (auto _ : state) {
        renderer.Draw(*engine, 0.0);
        WaitForRenderer(window->Renderer());
        SDL_RenderPresent(window->Renderer());
    }
    state.counters["sprites"] = 2 * kElements;
}

void BareSdlQuads(benchmark::State& state, const char* rendererName) {
    std::optional<backends::sdl::Window> window;
    if (!OpenFor(state, window, rendererName)) {
        return;
    }
    SDL_Renderer* r = window->Renderer();
    const assets::Catalogue& catalogue = app::GameCatalogue();
    // The same pictures as textures: the floor, nine element kinds and the glow.
    const auto upload = [&](const std::string& name) {
        const assets::Image image = catalogue.DrawSprite(name);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
        SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* floor = upload("arena_floor");
    SDL_Texture* glow = upload("element_glow");
    std::vector<SDL_Texture*> kinds;
    for (const char* k : kKinds) {
        kinds.push_back(upload(k));
    }
    SDL_SetTextureAlphaMod(glow, 140);
    const float unit = 1080.0f / 10.8f;  // pixels per world unit of the arena's camera
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopyF(r, floor, nullptr, nullptr);
        for (int i = 0; i < kElements; ++i) {
            const float x = 960.0f + (-7.5f + 0.6f * static_cast<float>(i % 25)) * unit;
            const float y = 540.0f - (-4.4f + 0.8f * static_cast<float>(i / 25)) * unit;
            const SDL_FRect halo{x - 0.65f * unit, y - 0.65f * unit, 1.3f * unit, 1.3f * unit};
            SDL_RenderCopyF(r, glow, nullptr, &halo);
        }
        for (int i = 0; i < kElements; ++i) {
            const float x = 960.0f + (-7.5f + 0.6f * static_cast<float>(i % 25)) * unit;
            const float y = 540.0f - (-4.4f + 0.8f * static_cast<float>(i / 25)) * unit;
            const SDL_FRect dst{x - 0.45f * unit, y - 0.45f * unit, 0.9f * unit, 0.9f * unit};
            SDL_RenderCopyF(r, kinds[static_cast<std::size_t>(i % 9)], nullptr, &dst);
        }
        WaitForRenderer(r);
        SDL_RenderPresent(r);
    }
    for (SDL_Texture* t : kinds) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyTexture(glow);
    SDL_DestroyTexture(floor);
    state.counters["sprites"] = 2 * kElements;
}

void BM_DrawArenaFrame_Accelerated(benchmark::State& state) {
    DrawArenaFrame(state, nullptr);
}
void BM_DrawArenaFrame_Software(benchmark::State& state) {
    DrawArenaFrame(state, "software");
}
void BM_BareSdlQuads_Accelerated(benchmark::State& state) {
    BareSdlQuads(state, nullptr);
}
void BM_BareSdlQuads_Software(benchmark::State& state) {
    BareSdlQuads(state, "software");
}

void BM_EngineFrame(benchmark::State& state) {
    const std::unique_ptr<host::Engine> engine = ArenaWithElements();
    for (auto _ : state) {
        engine->Step({});
    }
    state.counters["elements"] = kElements;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawArenaFrame_Accelerated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlQuads_Accelerated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawArenaFrame_Software)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSdlQuads_Software)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
