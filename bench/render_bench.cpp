// Drawing in the window backend under SDL's offscreen video driver, with SDL's OpenGL renderer
// (what SDL itself takes wherever there is GL: without a GPU, Mesa's llvmpipe) and with the
// software renderer (what the window takes on a machine without a GPU; the two software and
// accelerated figures side by side are why):
//
// - the shipped arena full to the balance's maximum of 60 elements, moving, with its walls,
//   cauldrons and interface, at 1920 × 1080: the draw per frame, median of repetitions, beside
//   its target (software: at most 8 ms, the static layer holding floor, walls and cauldrons);
// - our drawing of 300 moving elements with their glows over the floor beside a bare SDL loop
//   that draws the very same quads, the two taking turns in blocks of frames in one window so
//   that the machine's load falls on both alike; their ratio is our cost over SDL's. The pixels
//   of both frames are compared: with a GPU `differing_pixels` must be 0; with the software
//   renderer ours come from sized copies, which SDL blends by a faster path that rounds down,
//   so `largest_difference` (of a colour channel, in 1/255, through 600 overlapping blends)
//   says how far apart they are;
// - one engine frame of that scene, for scale.
//
// Every drawn frame ends with a one-pixel read-back, which waits until the renderer has really
// finished the frame (a GPU renderer otherwise only queues the work). Each case checks the
// renderer by name: the software cases must run in "software", the accelerated ones in
// "opengl" (skipped with the reason when this SDL has no GL renderer or no GL here).

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_config.hpp"
#include "assets/catalogue.hpp"
#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/painter.hpp"
#include "backends/sdl/renderer_choice.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/static_layer.hpp"
#include "backends/sdl/window.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"
#include "shared/container_balance.hpp"
#include "spawning/element_spawner.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kElements = 300;
constexpr int kFullArena = 60;  // the balance's largest MaxElements
constexpr int kBlock = 8;       // frames each side draws before the other takes its turn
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
    const std::string gl = backends::sdl::GlRendererOf(window->Renderer());
    state.SetLabel(gl.empty() ? name : name + ": " + gl);
    return true;
}

void WaitForRenderer(SDL_Renderer* renderer) {
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

std::vector<Uint32> ReadFrame(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(1920u * 1080u);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 1920 * 4);
    return pixels;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// ---- The shipped arena, full and moving ----

void ShippedArena(benchmark::State& state, const char* rendererName, double targetMs) {
    std::optional<backends::sdl::Window> window;
    if (!OpenFor(state, window, rendererName)) {
        return;
    }
    host::Engine engine(app::GameConfig());
    engine.LoadSceneNow(app::kArenaScene);
    cauldron::ContainerBalance& balance = *cauldron::ContainerBalance::Instance;
    balance.MaxElements = kFullArena;
    engine.Step({});
    for (int i = 0; i < kFullArena; ++i) {
        const float x = -6.0f + 1.2f * static_cast<float>(i % 11);
        const float y = -3.8f + 1.4f * static_cast<float>(i / 11);
        cauldron::ElementSpawner::Instance->SpawnElement({x, y, 0.0f}, i % 3, true);
    }
    for (int i = 0; i < 10; ++i) {
        engine.Step({});
    }
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> speed(-3.0f, 3.0f);
    const auto kick = [&] {
        for (host::Object* o : engine.Objects()) {
            if (o->tag == "Element") {
                if (auto* body = o->GetComponent<host::RigidBody2D>()) {
                    body->SetVelocity({speed(rng), speed(rng)});
                }
            }
        }
    };
    kick();
    backends::sdl::SceneRenderer renderer(*window, app::GameCatalogue());
    renderer.Sprites().Preload();
    std::vector<double> ms;
    long frame = 0;
    for (auto _ : state) {
        // The match moves on between pictures, untimed: the elements fly and bounce.
        state.PauseTiming();
        if (++frame % 60 == 0) {
            kick();
        }
        engine.Step({});
        state.ResumeTiming();
        const auto t0 = Clock::now();
        renderer.Draw(engine, 0.0);
        WaitForRenderer(window->Renderer());
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        SDL_RenderPresent(window->Renderer());
    }
    long elements = 0;
    for (host::Object* o : engine.Objects()) {
        elements += o->tag == "Element" && o->ActiveInHierarchy() ? 1 : 0;
    }
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["draw_ms_median"] = Median(ms);
    if (targetMs > 0.0) {
        state.counters["target_ms"] = targetMs;
    }
}

// ---- Our drawing beside a bare SDL loop, the same pixels ----

// World position of element `i` in frame `frame`: a grid over the field, every element a
// little further along each frame, so that nothing but the floor stands still.
host::Vec3 ElementAt(int i, long frame) {
    return {-7.5f + 0.6f * static_cast<float>(i % 25) + 0.03f * static_cast<float>(frame % 10),
            -4.4f + 0.8f * static_cast<float>(i / 25), 0.0f};
}

// A scene of the arena's camera and floor only, and 300 elements, each a sprite with its glow
// behind it, placed by hand.
struct FloorAndElements {
    host::Engine engine{app::GameConfig()};
    std::vector<host::Object*> elements;
    std::vector<host::Object*> glows;

    FloorAndElements() {
        std::ifstream in(app::BuildList().at(app::kArenaScene));
        const nlohmann::json arena = nlohmann::json::parse(in);
        nlohmann::json scene{{"objects", nlohmann::json::array()}};
        for (const nlohmann::json& o : arena["objects"]) {
            if (o["name"] == "Main Camera" || o["name"] == "Floor") {
                nlohmann::json copy = o;
                if (o["name"] == "Main Camera") {
                    copy["components"] = nlohmann::json::array({o["components"][0]});
                }
                scene["objects"].push_back(copy);
            }
        }
        const auto path = std::filesystem::temp_directory_path() /
                          ("cauldron_render_bench_" + std::to_string(getpid()) + ".json");
        std::ofstream(path) << scene.dump();
        engine.LoadSceneFileNow(path.string());
        std::filesystem::remove(path);
        for (int i = 0; i < kElements; ++i) {
            host::Object& o = engine.CreateObject("Element" + std::to_string(1000 + i));
            auto& sprite = o.AddComponent<host::SpriteRenderer>();
            sprite.sprite = host::SpriteRef{kKinds[i % 9]};
            sprite.size = {0.9f, 0.9f};
            sprite.sortingOrder = 5;
            host::Object& glow = engine.CreateObject("Glow");
            auto& halo = glow.AddComponent<host::SpriteRenderer>();
            halo.sprite = host::SpriteRef{"element_glow"};
            halo.size = {1.3f, 1.3f};
            halo.color = {1.0f, 1.0f, 1.0f, 0.55f};
            halo.sortingOrder = 4;
            elements.push_back(&o);
            glows.push_back(&glow);
        }
        engine.Step({});
    }
    void MoveTo(long frame) {
        for (int i = 0; i < kElements; ++i) {
            elements[static_cast<std::size_t>(i)]->SetPosition(ElementAt(i, frame));
            glows[static_cast<std::size_t>(i)]->SetPosition(ElementAt(i, frame));
        }
    }
};

// The same frame with SDL calls alone: the background, the floor, the glows, the elements, at
// the output rectangles the camera and letterbox give.
class BareQuads {
  public:
    BareQuads(SDL_Renderer* r, const host::Engine& engine) : r_(r), engine_(engine) {
        const assets::Catalogue& catalogue = app::GameCatalogue();
        const auto upload = [&](const std::string& name) {
            const assets::Image image = catalogue.DrawSprite(name);
            SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888,
                                               SDL_TEXTUREACCESS_STATIC, image.width, image.height);
            SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return t;
        };
        floor_ = upload("arena_floor");
        glow_ = upload("element_glow");
        for (const char* k : kKinds) {
            kinds_.push_back(upload(k));
        }
    }
    ~BareQuads() {
        for (SDL_Texture* t : kinds_) {
            SDL_DestroyTexture(t);
        }
        SDL_DestroyTexture(glow_);
        SDL_DestroyTexture(floor_);
    }
    BareQuads(const BareQuads&) = delete;
    BareQuads& operator=(const BareQuads&) = delete;

    void Draw(long frame) const {
        const host::Camera& camera = *host::Camera::Main(engine_);
        const backends::sdl::Letterbox box = backends::sdl::Letterbox::For(1920, 1080);
        const float unit = backends::sdl::kLogicalHeight / (camera.orthographicSize * 2.0f);
        // As the world drawer places a sprite: its centre through the camera, its size in
        // output pixels around it.
        const auto rect = [&](host::Vec3 world, float width, float height) {
            const host::Vec3 s = camera.WorldToScreenPoint(world);
            const host::Vec2 c = box.ToOutput({s.x, s.y});
            const float w = width * unit;
            const float h = height * unit;
            return SDL_FRect{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        };
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        const SDL_FRect screen{0.0f, 0.0f, 1920.0f, 1080.0f};
        const SDL_Color bg = backends::sdl::ToSdlColor(
            {camera.background.r, camera.background.g, camera.background.b, 1.0f});
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, bg.a);
        SDL_RenderFillRectF(r_, &screen);
        const SDL_FRect whole = rect({0.0f, 0.0f, 0.0f}, 19.2f, 10.8f);
        SDL_SetTextureColorMod(floor_, 255, 255, 255);
        SDL_SetTextureAlphaMod(floor_, 255);
        SDL_RenderCopyF(r_, floor_, nullptr, &whole);
        SDL_SetTextureColorMod(glow_, 255, 255, 255);
        SDL_SetTextureAlphaMod(glow_, 140);
        for (int i = 0; i < kElements; ++i) {
            const SDL_FRect halo = rect(ElementAt(i, frame), 1.3f, 1.3f);
            SDL_RenderCopyF(r_, glow_, nullptr, &halo);
        }
        for (int i = 0; i < kElements; ++i) {
            SDL_Texture* t = kinds_[static_cast<std::size_t>(i % 9)];
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            const SDL_FRect dst = rect(ElementAt(i, frame), 0.9f, 0.9f);
            SDL_RenderCopyF(r_, t, nullptr, &dst);
        }
    }

  private:
    SDL_Renderer* r_;
    const host::Engine& engine_;
    SDL_Texture* floor_ = nullptr;
    SDL_Texture* glow_ = nullptr;
    std::vector<SDL_Texture*> kinds_;
};

void DrawOverBare(benchmark::State& state, const char* rendererName) {
    std::optional<backends::sdl::Window> window;
    if (!OpenFor(state, window, rendererName)) {
        return;
    }
    SDL_Renderer* r = window->Renderer();
    FloorAndElements scene;
    backends::sdl::SceneRenderer renderer(*window, app::GameCatalogue());
    renderer.Sprites().Preload();
    const BareQuads bare(r, scene.engine);
    long frame = 0;
    std::vector<double> oursMs;
    std::vector<double> bareMs;
    // Warm both up: the floor settles into the static layer as it would in a match.
    for (int i = 0; i < 2 * backends::sdl::StaticLayer::kSettleFrames; ++i) {
        scene.MoveTo(++frame);
        renderer.Draw(scene.engine, 0.0);
        WaitForRenderer(r);
        bare.Draw(frame);
        WaitForRenderer(r);
    }
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < kBlock; ++i) {
                ++frame;
                scene.MoveTo(frame);
                const auto t0 = Clock::now();
                if (side == 0) {
                    renderer.Draw(scene.engine, 0.0);
                } else {
                    bare.Draw(frame);
                }
                WaitForRenderer(r);
                (side == 0 ? oursMs : bareMs)
                    .push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                SDL_RenderPresent(r);
            }
        }
    }
    // The same frame both ways, compared pixel for pixel.
    scene.MoveTo(frame);
    renderer.Draw(scene.engine, 0.0);
    const std::vector<Uint32> ours = ReadFrame(r);
    bare.Draw(frame);
    const std::vector<Uint32> theirs = ReadFrame(r);
    long differing = 0;
    int largest = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        differing += ours[i] != theirs[i] ? 1 : 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const int a = static_cast<int>((ours[i] >> shift) & 0xffu);
            const int b = static_cast<int>((theirs[i] >> shift) & 0xffu);
            largest = std::max(largest, std::abs(a - b));
        }
    }
    state.counters["ours_ms_median"] = Median(oursMs);
    state.counters["bare_ms_median"] = Median(bareMs);
    state.counters["ratio"] = Median(oursMs) / Median(bareMs);
    state.counters["differing_pixels"] = static_cast<double>(differing);
    state.counters["largest_difference"] = largest;
    state.counters["sprites"] = 2 * kElements + 1;
}

void BM_ShippedArena_Software(benchmark::State& state) {
    ShippedArena(state, "software", 8.0);
}
void BM_ShippedArena_Accelerated(benchmark::State& state) {
    ShippedArena(state, "opengl", 0.0);
}
void BM_DrawOverBare_Software(benchmark::State& state) {
    DrawOverBare(state, "software");
}
void BM_DrawOverBare_Accelerated(benchmark::State& state) {
    DrawOverBare(state, "opengl");
}

void BM_EngineFrame(benchmark::State& state) {
    FloorAndElements scene;
    long frame = 0;
    for (auto _ : state) {
        scene.MoveTo(++frame);
        scene.engine.Step({});
    }
    state.counters["elements"] = kElements;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShippedArena_Software)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_ShippedArena_Accelerated)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_DrawOverBare_Software)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_DrawOverBare_Accelerated)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK_MAIN();
