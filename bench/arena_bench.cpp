// One arena frame of the shipped arena (touch loop, physics, contact reports and rules, every
// component's update) beside a bare Box2D world holding copies of the very same bodies, at 100,
// 300, 1000 and 3000 elements, and the element registry's work by name. The growth from 300
// to 3000 is read from the `arena_us` of those two sizes: the arena's managers are scene-wide
// singletons, so one process holds one arena at a time and the sizes run one after another.
//
// Both worlds are alike from their first step: the elements are made at their final size (the
// scene's element template is scaled before loading, so no element is ever shrunk while
// overlapping its neighbours) and lie apart on a grid, the bare world copies every body, fixture
// and mass the engine made, sweeps bodies by the engine's rule, queues contacts as the engine does,
// and gets the same velocity kicks. Every 30 frames, untimed, the bare world takes the arena's
// positions and velocities before the kick: stepped apart, two worlds drift (their contacts are
// solved in another order) and would soon hold different piles. No element is launched and nothing
// is spawned during the run, so both hold the same bodies throughout. Targets: arena frame ÷ bare
// step at most 1.05 at every size; growth from 300 to 3000 at most n^1.3.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "box2d_mirror.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/camera.hpp"
#include "input/multiple_touch.hpp"
#include "shared/container_balance.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "spawning/element_spawner.hpp"

namespace {

using Kind = cauldron::Recipe::Elements;
using Clock = std::chrono::steady_clock;

// The worlds of every size are alike in shape: the elements fill the same share of the field
// and are kicked to the same share of their size per frame, so that a larger world holds more
// elements, not a fuller arena, and its growth reads as the cost per element.
constexpr float kFieldLeft = -6.95f;  // the grid stays clear of the goals and barriers
constexpr float kFieldWidth = 13.9f;
constexpr float kFieldBottom = -4.75f;
constexpr float kFieldHeight = 9.5f;
constexpr float kFill = 0.1f;  // share of the field the elements cover
constexpr float kTemplateRadius = 0.42f;
constexpr int kKickEvery = 30;      // frames between fresh random velocities, to keep contacts up
constexpr int kWarmUp = 120;        // frames both worlds run before any is timed
constexpr int kSharesFrames = 200;  // frames measured phase by phase

/// Scale of a base element in a world of `n` elements.
float ElementScale(int n) {
    const float radius =
        std::sqrt(kFill * kFieldWidth * kFieldHeight / (3.14159265f * static_cast<float>(n)));
    return radius / kTemplateRadius;
}

/// The shipped arena with the element template scaled so that a base element (one scale step
/// below the template) comes out at `scale`.
std::string ScaledArenaFile(float scale) {
    std::ifstream in(app::BuildList().at(1));
    nlohmann::json scene = nlohmann::json::parse(in);
    const float templ = scale + cauldron::ElementController::kScaleStep;
    scene["templates"]["Element"]["scale"] = {templ, templ, 1.0f};
    // Named by process and scale: benchmarks of other worktrees may run at the same time.
    const auto path = std::filesystem::temp_directory_path() /
                      ("cauldron_arena_bench_" + std::to_string(getpid()) + "_" +
                       std::to_string(scale) + ".json");
    std::ofstream(path) << scene.dump();
    return path.string();
}

/// `n` points on a grid over the field, row by row.
std::vector<host::Vec3> GridPositions(int n) {
    const float spacing = std::sqrt(kFieldWidth * kFieldHeight / static_cast<float>(n));
    const int columns = std::max(1, static_cast<int>(kFieldWidth / spacing));
    std::vector<host::Vec3> out;
    for (int i = 0; i < n; ++i) {
        const float x = kFieldLeft + (static_cast<float>(i % columns) + 0.5f) * spacing;
        const float y = kFieldBottom + (static_cast<float>(i / columns) + 0.5f) * spacing;
        out.push_back({x, y, 0.0f});
    }
    return out;
}

class ArenaPair {
  public:
    explicit ArenaPair(int n) : engine_(Config()), kickSpeed_(10.0f * ElementScale(n)) {
        const std::string scene = ScaledArenaFile(ElementScale(n));
        engine_.LoadSceneFileNow(scene);
        std::filesystem::remove(scene);
        cauldron::ContainerBalance& balance = *cauldron::ContainerBalance::Instance;
        balance.MaxElements = n;
        balance.SpawnStartFire = 0;
        balance.SpawnStartWater = 0;
        balance.SpawnStartEarth = 0;
        // Crafted deaths could reach the goals; the match must not end and leave the arena.
        balance.Health = std::numeric_limits<std::int32_t>::max();
        cauldron::ElementSpawner::Instance->Activated = false;
        engine_.Step({});
        const Kind kinds[] = {Kind::fire, Kind::water, Kind::earth};
        const std::vector<host::Vec3> grid = GridPositions(n);
        for (int i = 0; i < n; ++i) {
            cauldron::ElementSpawner::Instance->SpawnElement(grid[static_cast<std::size_t>(i)],
                                                             static_cast<int>(kinds[i % 3]), true);
        }
        // The spawner places them in the routines of a later frame, after its physics step:
        // they are stepped first in the frame after.
        while (Elements() < n) {
            engine_.Step({});
        }
        mirror_ = std::make_unique<bench::Box2DMirror>(engine_);
        Kick();
        // Two players hold an element each for the whole run.
        const auto& elements = Registry().elements;
        held_[0] = elements[1]->Position();
        held_[1] = elements[elements.size() - 2]->Position();
        host::FrameInput input;
        input.touches = {Touch(0, held_[0], host::TouchPhase::Began),
                         Touch(1, held_[1], host::TouchPhase::Began)};
        engine_.Step(std::move(input));
        mirror_->Step();
        // The screen points of the frames' touches, converted once: the camera never moves, and
        // converting is the harness's work, not the arena's.
        for (int i = 0; i < 2; ++i) {
            const float wiggle = (i == 0) ? 0.05f : -0.05f;
            pull_[0][i] = Touch(0, {held_[0].x - 0.5f, held_[0].y + wiggle, 0.0f}, {}).position;
            pull_[1][i] = Touch(1, {held_[1].x + 0.5f, held_[1].y + wiggle, 0.0f}, {}).position;
        }
        tap_ = Touch(2, {-8.4f, 0.0f, 0.0f}, {}).position;
        for (int i = 0; i < kWarmUp; ++i) {
            ArenaFrame();
            BareFrame();
            BetweenFrames();
        }
    }

    // One frame: both fingers move a little, a third finger taps the middle of GoalP1, where
    // no element can be within reach (a full scan of the registry that takes nothing), and a
    // registry operation by name looks up the newest element.
    void ArenaFrame() {
        ++arenaFrames_;
        const std::size_t half = arenaFrames_ % 2 == 0 ? 0 : 1;
        host::FrameInput input;
        input.touches = {{0, pull_[0][half], host::TouchPhase::Moved},
                         {1, pull_[1][half], host::TouchPhase::Moved},
                         {2, tap_, half == 0 ? host::TouchPhase::Began : host::TouchPhase::Ended}};
        engine_.Step(std::move(input));
        Registry().ActivateSpecialEffect(Registry().elements.back()->name);
    }
    void BareFrame() { mirror_->Step(); }
    // Untimed, after each pair of frames: every `kKickEvery` pairs the bare world takes the
    // arena's state and both get the same fresh velocities.
    void BetweenFrames() {
        if (++pairs_ % kKickEvery == 0) {
            mirror_->Follow();
            Kick();
        }
    }

    cauldron::ElementRegistry& Registry() const { return *cauldron::ElementRegistry::Instance; }
    host::Engine& Engine() { return engine_; }
    int Elements() const { return static_cast<int>(Registry().elements.size()); }

  private:
    static host::EngineConfig Config() {
        host::EngineConfig c;
        c.types = &app::GameTypes();
        c.assets = app::GameAssets();
        c.buildList = app::BuildList();
        c.seed = 7;
        return c;
    }
    host::Touch Touch(int finger, host::Vec3 world, host::TouchPhase phase) const {
        return {finger, host::Camera::Main(engine_)->WorldToScreenPoint(world).XY(), phase};
    }
    // The same random velocities for the same elements in both worlds; each world draws from
    // its own copy of the source so that either may take its frame first.
    std::vector<host::Vec2> Velocities(std::mt19937& rng) const {
        std::uniform_real_distribution<float> v(-kickSpeed_, kickSpeed_);
        std::vector<host::Vec2> out;
        for (std::size_t i = 0; i < Registry().elements.size(); ++i) {
            const float x = v(rng);
            out.push_back({x, v(rng)});
        }
        return out;
    }
    void Kick() {
        KickArena();
        KickBare();
    }
    void KickArena() {
        const std::vector<host::Vec2> v = Velocities(arenaRng_);
        const auto& elements = Registry().elements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            elements[i]->GetComponent<host::RigidBody2D>()->SetVelocity(v[i]);
        }
    }
    void KickBare() {
        const std::vector<host::Vec2> v = Velocities(bareRng_);
        const auto& elements = Registry().elements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            b2Body* copy = mirror_->CopyOf(elements[i].Get());
            copy->SetLinearVelocity({v[i].x, v[i].y});
            copy->SetAwake(true);
        }
    }

    host::Engine engine_;
    float kickSpeed_;  // units per second, on each axis
    std::unique_ptr<bench::Box2DMirror> mirror_;
    std::mt19937 arenaRng_{11};
    std::mt19937 bareRng_{11};
    host::Vec3 held_[2];
    host::Vec2 pull_[2][2];  // screen points of each holding finger, in even and odd frames
    host::Vec2 tap_;         // screen point of the tapping finger
    long arenaFrames_ = 0;
    long pairs_ = 0;
};

/// Mean time per frame of each world, both stepped frame for frame with the first one taking
/// turns, so that the load of the machine and warm caches fall on both alike.
struct PairTimes {
    double arenaUs = 0.0;
    double bareUs = 0.0;
};

PairTimes RunPair(benchmark::State& state, ArenaPair& pair) {
    Clock::duration arenaTime{};
    Clock::duration bareTime{};
    bool arenaFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool arenaTurn = (turn == 0) == arenaFirst;
            const auto t0 = Clock::now();
            arenaTurn ? pair.ArenaFrame() : pair.BareFrame();
            (arenaTurn ? arenaTime : bareTime) += Clock::now() - t0;
        }
        arenaFirst = !arenaFirst;
        pair.BetweenFrames();
    }
    const double frames = static_cast<double>(state.iterations());
    return {std::chrono::duration<double, std::micro>(arenaTime).count() / frames,
            std::chrono::duration<double, std::micro>(bareTime).count() / frames};
}

// The arena frame over the bare step, the share of the arena frame that the bare Box2D work
// of the same bodies accounts for, and the rest: the engine's and the game's own share. The
// arena's frame timer gives the shares of its phases in the same run.
void BM_ArenaOverBare(benchmark::State& state) {
    ArenaPair pair(static_cast<int>(state.range(0)));
    const PairTimes t = RunPair(state, pair);
    // The phase shares come from frames of their own after the timed ones, so that reading
    // the clock per phase is no part of the ratio.
    host::FrameTimer& timer = pair.Engine().Timer();
    timer.Enable(true);
    for (int i = 0; i < kSharesFrames; ++i) {
        pair.ArenaFrame();
        pair.BareFrame();
        pair.BetweenFrames();
    }
    timer.Enable(false);
    state.counters["elements"] = pair.Elements();
    state.counters["arena_us"] = t.arenaUs;
    state.counters["bare_us"] = t.bareUs;
    state.counters["ratio"] = t.arenaUs / t.bareUs;
    state.counters["box2d_share"] = t.bareUs / t.arenaUs;
    state.counters["engine_share"] = 1.0 - t.bareUs / t.arenaUs;
    std::int64_t sum = 0;
    for (int i = 0; i < host::FrameTimer::kPhaseCount; ++i) {
        sum += timer.Total(static_cast<host::FrameTimer::Phase>(i));
    }
    using Phase = host::FrameTimer::Phase;
    for (const Phase p : {Phase::Physics, Phase::Contacts, Phase::Update, Phase::Input}) {
        state.counters[std::string(host::FrameTimer::Name(p)) + "_share"] =
            static_cast<double>(timer.Total(p)) / static_cast<double>(sum);
    }
}

// Removing an element by name and appending its replacement, the registry's share of one
// craft: the lookup and the removal each walk the list once, so the cost grows linearly.
void BM_RegistryRemoveByName(benchmark::State& state) {
    ArenaPair pair(static_cast<int>(state.range(0)));
    cauldron::ElementRegistry& registry = pair.Registry();
    for (auto _ : state) {
        // The element in the middle of the list goes and comes back at the end.
        const host::Ref<host::Object> element = registry.elements[registry.elements.size() / 2];
        registry.RemoveElement(element->name);
        registry.elements.push_back(element);
    }
}

void BM_RegistryLookupByName(benchmark::State& state) {
    ArenaPair pair(static_cast<int>(state.range(0)));
    cauldron::ElementRegistry& registry = pair.Registry();
    const std::string newest = registry.elements.back()->name;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&registry.GetElementByName(newest));
    }
}

// At 3000 elements a frame takes milliseconds: a few seconds per size gives hundreds of frames.
// Each repetition builds its arena anew, and where the heap puts its objects moves the ratio by
// about a percent: five repetitions, summed up by their median.
BENCHMARK(BM_ArenaOverBare)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->MinTime(3.0)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistryRemoveByName)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RegistryLookupByName)->Arg(100)->Arg(1000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
