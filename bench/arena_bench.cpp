// One arena frame of the shipped arena (touch loop, launches, crafts and the spawns they bring,
// physics, contact reports and rules, every component's update) beside a bare Box2D world
// holding copies of the very same bodies, at 100, 300, 1000 and 3000 elements, and the element
// registry's work by name.
//
// The elements are of the shipped size at every n and fill the same share of a field that grows
// with n (the arena's walls stand in its middle), so that a larger world holds more elements at
// the same density, and its growth reads as the cost per element. The game's rules run: a finger
// launches an element every 20 frames, launched elements craft products on contact, and the
// spawner refills the registry to its maximum. The worlds run in alternating blocks of frames,
// so that each keeps its data in the cache while it is timed; before each bare block the bare
// world is made anew from the arena's bodies as they are then (untimed), and both get the same
// velocity kicks. The bare copies keep the sweep the game asked of each body (a launched element
// until its first contact); launches made while the bare world runs are the arena's alone, and
// so is the physics of the elements they craft away. Targets, printed beside the figures: arena
// frame ÷ bare step at most 1.03 at every size to 3000 elements (medians of five repetitions);
// growth from 300 to 3000 at most n^1.2.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/build_list.hpp"
#include "app/game_config.hpp"
#include "box2d_mirror.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/physics/collider_2d.hpp"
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

constexpr float kFill = 0.1f;       // share of the field the elements cover
constexpr float kKickSpeed = 3.0f;  // units per second, on each axis
constexpr int kKickEvery = 60;      // frames between fresh random velocities, to keep contacts up
constexpr int kLaunchEvery = 20;    // frames between two launches
constexpr int kBlock = 30;          // frames each world runs before the other takes its turn
constexpr int kWarmUp = 120;        // frames both worlds run before any is timed
constexpr int kSharesFrames = 200;  // frames measured phase by phase

/// `n` points on a square grid centred on the arena, spaced so that elements of radius
/// `radius` cover `kFill` of it, row by row.
std::vector<host::Vec3> GridPositions(int n, float radius) {
    const float spacing = std::sqrt(3.14159265f * radius * radius / kFill);
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    const float half = 0.5f * spacing * static_cast<float>(columns - 1);
    std::vector<host::Vec3> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({static_cast<float>(i % columns) * spacing - half,
                       static_cast<float>(i / columns) * spacing - half, 0.0f});
    }
    return out;
}

class ArenaPair {
  public:
    explicit ArenaPair(int n) : engine_(app::GameConfig(7)) {
        engine_.LoadSceneNow(app::kArenaScene);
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
        // The first element shows the shipped radius of a base element.
        cauldron::ElementSpawner::Instance->SpawnElement({0.0f, 0.0f, 0.0f},
                                                         static_cast<int>(Kind::fire), true);
        while (Elements() < 1) {
            engine_.Step({});
        }
        const float radius = ElementRadius();
        const std::vector<host::Vec3> grid = GridPositions(n, radius);
        Registry().elements.front()->SetPosition(grid[0]);
        for (int i = 1; i < n; ++i) {
            cauldron::ElementSpawner::Instance->SpawnElement(grid[static_cast<std::size_t>(i)],
                                                             static_cast<int>(kinds[i % 3]), true);
        }
        // The spawner places them in the routines of a later frame, after its physics step:
        // they are stepped first in the frame after.
        while (Elements() < n) {
            engine_.Step({});
        }
        // From now on the spawner refills the registry after crafts, as in a match.
        cauldron::ElementSpawner::Instance->Activated = true;
        mirror_ = std::make_unique<bench::Box2DMirror>(engine_);
        Kick();
        // A third finger taps the middle of GoalP1, where no element can be within reach (a
        // full scan of the registry that takes nothing); its screen point is converted once.
        tap_ = Touch(2, {-8.4f, 0.0f, 0.0f}, {}).position;
        for (int i = 0; i < kWarmUp; ++i) {
            ArenaFrame();
        }
        Remirror();
    }

    // One frame: every `kLaunchEvery` frames a finger takes the element nearest the middle,
    // pulls it back and lets go; a finger taps GoalP1; a registry operation by name looks up
    // the newest element. Every `kKickEvery` frames all elements get fresh velocities.
    void ArenaFrame() {
        ++arenaFrames_;
        host::FrameInput input;
        const long phase = arenaFrames_ % kLaunchEvery;
        if (phase == 0) {
            launchFrom_ = NearestToMiddle();
            input.touches.push_back(Touch(0, launchFrom_, host::TouchPhase::Began));
        } else if (phase <= 5) {
            const float back = 0.3f * static_cast<float>(phase);
            input.touches.push_back(
                Touch(0, {launchFrom_.x - back, launchFrom_.y - 0.5f * back, 0.0f},
                      phase == 5 ? host::TouchPhase::Ended : host::TouchPhase::Moved));
        }
        input.touches.push_back(
            {2, tap_, arenaFrames_ % 2 == 0 ? host::TouchPhase::Began : host::TouchPhase::Ended});
        engine_.Step(std::move(input));
        if (!Registry().elements.empty()) {
            Registry().ActivateSpecialEffect(Registry().elements.back()->name);
        }
        if (arenaFrames_ % kKickEvery == 0) {
            KickArena();
        }
    }
    void BareFrame() {
        ++bareFrames_;
        mirror_->Step();
        if (bareFrames_ % kKickEvery == 0) {
            KickBare();
        }
    }
    // Untimed, before a bare block: the bare world becomes a copy of the arena's bodies as they
    // are now, crafts and spawns included.
    void Remirror() {
        mirror_.reset();
        mirror_ = std::make_unique<bench::Box2DMirror>(engine_);
        bareRng_ = arenaRng_;
        bareFrames_ = arenaFrames_;
    }

    cauldron::ElementRegistry& Registry() const { return *cauldron::ElementRegistry::Instance; }
    host::Engine& Engine() { return engine_; }
    int Elements() const { return static_cast<int>(Registry().elements.size()); }

  private:
    float ElementRadius() const {
        const host::Object& e = *Registry().elements.front();
        return e.GetComponent<host::CircleCollider2D>()->radius * e.LossyScale().x;
    }
    host::Vec3 NearestToMiddle() const {
        host::Vec3 best{0.0f, 0.0f, 0.0f};
        float bestD = std::numeric_limits<float>::max();
        for (const auto& e : Registry().elements) {
            const host::Vec3 p = e->Position();
            const float d = p.x * p.x + p.y * p.y;
            if (d < bestD) {
                bestD = d;
                best = p;
            }
        }
        return best;
    }
    host::Touch Touch(int finger, host::Vec3 world, host::TouchPhase phase) const {
        return {finger, host::Camera::Main(engine_)->WorldToScreenPoint(world).XY(), phase};
    }
    // The same random velocities for the same elements in both worlds; each world draws from
    // its own copy of the source.
    std::vector<host::Vec2> Velocities(std::mt19937& rng) const {
        std::uniform_real_distribution<float> v(-kKickSpeed, kKickSpeed);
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
            if (b2Body* copy = mirror_->CopyOf(elements[i].Get())) {
                copy->SetLinearVelocity({v[i].x, v[i].y});
                copy->SetAwake(true);
            }
        }
    }

    host::Engine engine_;
    std::unique_ptr<bench::Box2DMirror> mirror_;
    std::mt19937 arenaRng_{11};
    std::mt19937 bareRng_{11};
    host::Vec3 launchFrom_;
    host::Vec2 tap_;  // screen point of the tapping finger
    long arenaFrames_ = 0;
    long bareFrames_ = 0;
};

/// Median time per frame of each world over its blocks: the arena runs a block of frames,
/// then the bare world (made anew from the arena's bodies) runs one, in turns.
struct PairTimes {
    double arenaUs = 0.0;
    double bareUs = 0.0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

PairTimes RunPair(benchmark::State& state, ArenaPair& pair) {
    std::vector<double> arena;
    std::vector<double> bare;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            pair.ArenaFrame();
        }
        const auto t1 = Clock::now();
        state.PauseTiming();
        pair.Remirror();
        state.ResumeTiming();
        const auto t2 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            pair.BareFrame();
        }
        const auto t3 = Clock::now();
        arena.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kBlock);
        bare.push_back(std::chrono::duration<double, std::micro>(t3 - t2).count() / kBlock);
    }
    return {Median(arena), Median(bare)};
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
    }
    timer.Enable(false);
    state.counters["elements"] = pair.Elements();
    state.counters["arena_us"] = t.arenaUs;
    state.counters["bare_us"] = t.bareUs;
    state.counters["ratio"] = t.arenaUs / t.bareUs;
    state.counters["target_ratio"] = 1.03;
    // The growth from 300 to 3000 against the median arena frame of the 300 runs before.
    static std::vector<double> at300;
    if (state.range(0) == 300) {
        at300.push_back(t.arenaUs);
    } else if (state.range(0) == 3000 && !at300.empty()) {
        state.counters["growth_exponent_300_to_3000"] =
            std::log(t.arenaUs / Median(at300)) / std::log(10.0);
        state.counters["target_growth_exponent"] = 1.2;
    }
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
