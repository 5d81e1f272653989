// One arena frame (touch loop, spawner, physics, contact dispatch and every component's update)
// beside the bare Box2D step of the same bodies, at 100, 300 and 1000 elements; and the
// element registry's work by name, which must grow no faster than the number of elements.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "elements/element_controller.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/camera.hpp"
#include "input/multiple_touch.hpp"
#include "spawning/container_balance.hpp"
#include "spawning/element_spawner.hpp"

namespace {

using Kind = cauldron::Recipe::Elements;

// The arena's test scene: real walls, goals, templates and managers, the timed spawner off.
std::string SceneFile() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "data" /
            "arena" / "fixture.json")
        .string();
}

// Elements are shrunk so that a thousand fit the arena on a grid.
constexpr float kScale = 0.3f;
constexpr float kRadius = 0.42f * kScale;  // the template's collider radius, scaled
constexpr float kSpacing = 0.35f;
constexpr int kKickEvery = 30;  // frames between fresh random velocities, to keep contacts up

std::vector<b2Vec2> GridPositions(int n) {
    std::vector<b2Vec2> out;
    for (int i = 0; static_cast<int>(out.size()) < n; ++i) {
        const int columns = 39;
        const float x = -6.65f + static_cast<float>(i % columns) * kSpacing;
        const float y = -4.6f + static_cast<float>(i / columns) * kSpacing;
        out.emplace_back(x, y);
    }
    return out;
}

std::vector<b2Vec2> Velocities(int n, std::mt19937& rng) {
    std::uniform_real_distribution<float> v(-3.0f, 3.0f);
    std::vector<b2Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float x = v(rng);
        out.emplace_back(x, v(rng));
    }
    return out;
}

class ArenaWorld {
  public:
    explicit ArenaWorld(int n) : engine_(Config()) {
        engine_.LoadSceneFileNow(SceneFile());
        cauldron::ContainerBalance::Instance->MaxElements = n;
        // Crafted deaths do reach the goals; the match must not end and leave the arena.
        cauldron::ContainerBalance::Instance->Health = std::numeric_limits<std::int32_t>::max();
        cauldron::ElementSpawner::Instance->Activated = true;
        engine_.Step({});
        const std::vector<b2Vec2> grid = GridPositions(n);
        const Kind kinds[] = {Kind::fire, Kind::water, Kind::earth};
        for (int i = 0; i < n; ++i) {
            cauldron::ElementSpawner::Instance->SpawnElement(
                {grid[static_cast<std::size_t>(i)].x, grid[static_cast<std::size_t>(i)].y, 0.0f},
                static_cast<int>(kinds[i % 3]), true);
        }
        engine_.Step({});
        engine_.Step({});
        for (const auto& e : Registry().elements) {
            e->SetLocalScale({kScale, kScale, kScale});
        }
        Kick();
        // Two players hold an element each for the whole run.
        const auto& elements = Registry().elements;
        held_[0] = elements[1]->Position();
        held_[1] = elements[elements.size() - 2]->Position();
        host::FrameInput input;
        input.touches = {Touch(0, held_[0], host::TouchPhase::Began),
                         Touch(1, held_[1], host::TouchPhase::Began)};
        engine_.Step(std::move(input));
    }

    // One frame: both fingers move a little, a third finger taps the middle of GoalP1, where
    // no element can be within reach (a full scan of the registry that takes nothing), and a
    // registry operation by name looks up the newest element.
    void Frame() {
        ++frame_;
        if (frame_ % kKickEvery == 0) {
            Kick();
        }
        const float wiggle = (frame_ % 2 == 0) ? 0.05f : -0.05f;
        host::FrameInput input;
        input.touches = {
            Touch(0, {held_[0].x - 0.5f, held_[0].y + wiggle, 0.0f}, host::TouchPhase::Moved),
            Touch(1, {held_[1].x + 0.5f, held_[1].y + wiggle, 0.0f}, host::TouchPhase::Moved),
            Touch(2, {-8.4f, 0.0f, 0.0f},
                  frame_ % 2 == 0 ? host::TouchPhase::Began : host::TouchPhase::Ended)};
        engine_.Step(std::move(input));
        Registry().ActivateSpecialEffect(Registry().elements.back()->name);
        ShrinkNewcomers();
    }

    cauldron::MultipleTouch& Registry() const { return *cauldron::MultipleTouch::Instance; }
    host::Engine& Engine() { return engine_; }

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
        return {finger, engine_.MainCamera()->WorldToScreenPoint(world).XY(), phase};
    }
    // Products of crafts and timed spawns arrive at the template's size, at the end of the
    // list: shrink them like the rest, so that the bodies stay those of the bare world.
    void ShrinkNewcomers() {
        const auto& elements = Registry().elements;
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            host::Object& e = **it;
            if (e.LocalScale().x == kScale) {
                break;
            }
            e.SetLocalScale({kScale, kScale, kScale});
        }
    }
    void Kick() {
        const auto& elements = Registry().elements;
        const std::vector<b2Vec2> v = Velocities(static_cast<int>(elements.size()), rng_);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            elements[i]->GetComponent<host::RigidBody2D>()->SetVelocity({v[i].x, v[i].y});
        }
    }

    host::Engine engine_;
    std::mt19937 rng_{11};
    host::Vec3 held_[2];
    long frame_ = 0;
};

// The same bodies in a Box2D world of their own: walls, goals, circles with the element
// template's settings, stepped as the engine steps.
class BareWorld {
  public:
    explicit BareWorld(int n) : world_(b2Vec2(0.0f, 0.0f)) {
        AddBox(0.0f, 5.2f, 19.2f, 0.4f, 0.8f);
        AddBox(0.0f, -5.2f, 19.2f, 0.4f, 0.8f);
        AddBox(-9.4f, 0.0f, 0.4f, 10.8f, 0.8f);
        AddBox(9.4f, 0.0f, 0.4f, 10.8f, 0.8f);
        AddBox(-8.4f, 0.0f, 1.4f, 2.4f, 0.4f);
        AddBox(8.4f, 0.0f, 1.4f, 2.4f, 0.4f);
        for (const b2Vec2& p : GridPositions(n)) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = p;
            def.fixedRotation = true;
            def.bullet = true;
            def.linearDamping = 0.9f;
            b2Body* body = world_.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1.0f;
            fd.friction = 0.1f;
            fd.restitution = 0.6f;
            fd.restitutionThreshold = 0.5f;
            body->CreateFixture(&fd);
            b2MassData md;
            body->GetMassData(&md);
            md.mass = 1.0f;
            body->SetMassData(&md);
            bodies_.push_back(body);
        }
        Kick();
    }
    void Frame() {
        ++frame_;
        if (frame_ % kKickEvery == 0) {
            Kick();
        }
        world_.Step(1.0f / 60.0f, 8, 3);
    }

  private:
    void AddBox(float x, float y, float w, float h, float restitution) {
        b2BodyDef def;
        def.position.Set(x, y);
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(w * 0.5f, h * 0.5f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0.0f;
        fd.restitution = restitution;
        body->CreateFixture(&fd);
    }
    void Kick() {
        const std::vector<b2Vec2> v = Velocities(static_cast<int>(bodies_.size()), rng_);
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            bodies_[i]->SetLinearVelocity(v[i]);
        }
    }

    b2World world_;
    std::vector<b2Body*> bodies_;
    std::mt19937 rng_{11};
    long frame_ = 0;
};

void BM_ArenaFrame(benchmark::State& state) {
    ArenaWorld arena(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        arena.Frame();
    }
    state.counters["elements"] = static_cast<double>(arena.Registry().elements.size());
}

void BM_BareBox2DStep(benchmark::State& state) {
    BareWorld bare(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bare.Frame();
    }
}

// Both worlds in one loop, frame for frame, so that the load of the machine falls on both
// alike: the counters give each one's mean frame and their ratio.
void BM_ArenaOverBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ArenaWorld arena(static_cast<int>(state.range(0)));
    BareWorld bare(static_cast<int>(state.range(0)));
    Clock::duration arenaTime{};
    Clock::duration bareTime{};
    bool arenaFirst = true;
    for (auto _ : state) {
        // Which world steps first alternates, so that neither always finds the other's data
        // in the cache.
        for (int turn = 0; turn < 2; ++turn) {
            const bool arenaTurn = (turn == 0) == arenaFirst;
            const auto t0 = Clock::now();
            if (arenaTurn) {
                arena.Frame();
            } else {
                bare.Frame();
            }
            (arenaTurn ? arenaTime : bareTime) += Clock::now() - t0;
        }
        arenaFirst = !arenaFirst;
    }
    const double frames = static_cast<double>(state.iterations());
    const double arenaUs = std::chrono::duration<double, std::micro>(arenaTime).count() / frames;
    const double bareUs = std::chrono::duration<double, std::micro>(bareTime).count() / frames;
    state.counters["arena_us"] = arenaUs;
    state.counters["bare_us"] = bareUs;
    state.counters["ratio"] = arenaUs / bareUs;
}

// Removing an element by name and appending its replacement, the registry's share of one
// craft: the lookup and the removal each walk the list once, so the cost grows linearly.
void BM_RegistryRemoveByName(benchmark::State& state) {
    ArenaWorld arena(static_cast<int>(state.range(0)));
    cauldron::MultipleTouch& registry = arena.Registry();
    for (auto _ : state) {
        // The element in the middle of the list goes and comes back at the end.
        const host::Ref<host::Object> element = registry.elements[registry.elements.size() / 2];
        registry.RemoveElement(element->name);
        registry.elements.push_back(element);
    }
}

void BM_RegistryLookupByName(benchmark::State& state) {
    ArenaWorld arena(static_cast<int>(state.range(0)));
    cauldron::MultipleTouch& registry = arena.Registry();
    const std::string newest = registry.elements.back()->name;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&registry.GetElementByName(newest));
    }
}

BENCHMARK(BM_ArenaFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArenaOverBare)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegistryRemoveByName)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_RegistryLookupByName)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
