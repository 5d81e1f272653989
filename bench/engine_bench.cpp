// One engine frame (input, physics, contact delivery, starts, updates, routines, end of
// frame) with 100, 300 and 1000 dynamic bodies bouncing in four walls, beside the bare Box2D
// step of the same bodies, so that the engine's own cost per frame reads as a ratio.
// The bare world is a copy of the engine's bodies, stepped by the engine's rules.
// Target: engine frame at most 1.01 × the bare step at every size, printed beside the ratio
// (the median over rounds of two frames each, so that a frame another process cut into does
// not move it), and beside it the engine's own cost per frame in microseconds.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "box2d_mirror.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/random.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/register_host.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/scene/scene_loader.hpp"
#include "host/scene/scene_spec.hpp"
#include "host/scene/type_registry.hpp"

namespace {

constexpr float kRadius = 0.12f;
constexpr float kHalfWidth = 9.6f;
constexpr float kHalfHeight = 5.4f;
constexpr float kWall = 0.4f;

struct Ball {
    b2Vec2 position;
    b2Vec2 velocity;
};

/// The same start for both worlds: a grid inside the walls, velocities from the game's own
/// seeded source so that every run starts alike.
std::vector<Ball> Balls(int n) {
    host::Random random(7);
    std::vector<Ball> out;
    const int columns = 60;
    for (int i = 0; i < n; ++i) {
        const float x = -kHalfWidth + 0.6f + static_cast<float>(i % columns) * 0.3f;
        const float y = -kHalfHeight + 0.6f + static_cast<float>(i / columns) * 0.3f;
        out.push_back({{x, y}, {random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)}});
    }
    return out;
}

struct Wall {
    float x;
    float y;
    float w;
    float h;
};

const Wall kWalls[] = {{0.0f, kHalfHeight, 2.0f * kHalfWidth, kWall},
                       {0.0f, -kHalfHeight, 2.0f * kHalfWidth, kWall},
                       {-kHalfWidth, 0.0f, kWall, 2.0f * kHalfHeight},
                       {kHalfWidth, 0.0f, kWall, 2.0f * kHalfHeight}};

using host::HostTypes;

/// Walls as scene objects and a ball template, in the scene format the game uses.
std::string SceneText() {
    std::string walls;
    for (const Wall& w : kWalls) {
        walls += std::string(walls.empty() ? "" : ",") + R"({"name": "Wall", "position": [)" +
                 std::to_string(w.x) + ", " + std::to_string(w.y) +
                 R"(], "components": [{"type": "BoxCollider2D", "size": [)" + std::to_string(w.w) +
                 ", " + std::to_string(w.h) + R"(], "bounciness": 1, "friction": 0}]})";
    }
    return R"({"objects": [)" + walls + R"(], "templates": {"Ball": {"name": "Ball",
        "components": [
          {"type": "RigidBody2D", "bodyType": "dynamic", "mass": 1},
          {"type": "CircleCollider2D", "radius": )" +
           std::to_string(kRadius) + R"(, "bounciness": 1, "friction": 0},
          {"type": "SpriteRenderer"}]}}})";
}

/// Walls and balls as scene objects with rigid bodies, colliders and sprites, the balls copied
/// from a template as the game's spawner copies its elements.
class EngineWorld {
  public:
    explicit EngineWorld(int n) : engine_(Config()) {
        const auto scene = host::ParseScene("bench.json", SceneText(), HostTypes(), nullptr);
        host::BuildSceneObjects(engine_, scene);
        const host::TemplateRef ball{"Ball", scene, &scene->templates.at("Ball")};
        for (const Ball& b : Balls(n)) {
            host::Object& o = engine_.Instantiate(ball, {b.position.x, b.position.y, 0.0f});
            o.GetComponent<host::RigidBody2D>()->SetVelocity({b.velocity.x, b.velocity.y});
        }
    }
    void Frame() { engine_.Step({}); }
    host::Engine& Engine() { return engine_; }
    int Bodies() { return host::PhysicsWorld::Of(engine_).BodyCount(); }
    /// Ball positions in creation order.
    std::vector<b2Vec2> Positions() const {
        std::vector<b2Vec2> out;
        for (const host::Object* o : engine_.Objects()) {
            if (o->name != "Wall") {
                out.emplace_back(o->Position().x, o->Position().y);
            }
        }
        return out;
    }

  private:
    static host::EngineConfig Config() {
        host::EngineConfig c;
        c.types = &HostTypes();
        c.seed = 1;
        return c;
    }
    host::Engine engine_;
};

/// The engine world's bodies copied into Box2D alone, made before either world steps.
class BareWorld {
  public:
    explicit BareWorld(EngineWorld& source) : mirror_(source.Engine()) {}
    void Frame() { mirror_.Step(); }
    std::vector<b2Vec2> Positions() const { return mirror_.DynamicPositions(); }

  private:
    bench::Box2DMirror mirror_;
};

void BM_EngineFrame(benchmark::State& state) {
    EngineWorld world(static_cast<int>(state.range(0)));
    world.Frame();  // every component starts
    for (auto _ : state) {
        world.Frame();
    }
    state.counters["bodies"] = world.Bodies();
}

void BM_BareBox2DStep(benchmark::State& state) {
    EngineWorld source(static_cast<int>(state.range(0)));
    BareWorld world(source);
    world.Frame();
    for (auto _ : state) {
        world.Frame();
    }
}

// Both worlds side by side, frame for frame, so their states stay alike and the ratio of
// their times is the engine's overhead.
void BM_EngineOverBare(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EngineWorld engine(n);
    BareWorld bare(engine);
    // The first frame starts every component; both worlds take it before the timing.
    engine.Frame();
    bare.Frame();
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    std::vector<double> extraUs;  // engine minus bare, per frame of a round
    Clock::duration engineTime{};
    Clock::duration bareTime{};
    bool engineFirst = true;
    for (auto _ : state) {
        // The two worlds compute the very same step, so whichever runs second finds caches and
        // branch predictors warmed by the first; taking turns shares that advantage evenly.
        const auto t0 = Clock::now();
        engineFirst ? engine.Frame() : bare.Frame();
        const auto t1 = Clock::now();
        engineFirst ? bare.Frame() : engine.Frame();
        const auto t2 = Clock::now();
        engineTime += engineFirst ? t1 - t0 : t2 - t1;
        bareTime += engineFirst ? t2 - t1 : t1 - t0;
        engineFirst = !engineFirst;
        // A round is two frames each, one of them taken first: each round is one moment of
        // the machine, and the median of the rounds' ratios leaves out those another process
        // cut into, which a ratio of the sums keeps.
        if (engineFirst) {
            if (bareTime.count() > 0) {
                ratios.push_back(static_cast<double>(engineTime.count()) /
                                 static_cast<double>(bareTime.count()));
                extraUs.push_back(
                    std::chrono::duration<double, std::micro>(engineTime - bareTime).count() / 2.0);
            }
            engineTime = {};
            bareTime = {};
        }
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(extraUs.begin(), extraUs.end());
    state.counters["engine_extra_us_median"] = extraUs.empty() ? 0.0 : extraUs[extraUs.size() / 2];
    state.counters["ratio"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    state.counters["target_ratio"] = 1.01;
    // How far the two worlds drifted apart (world units): near zero means they simulated the
    // same bodies, so the ratio compares like with like.
    const std::vector<b2Vec2> a = engine.Positions();
    const std::vector<b2Vec2> b = bare.Positions();
    float drift = a.size() == b.size() ? 0.0f : 1e9f;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        drift = std::max(drift, (a[i] - b[i]).Length());
    }
    state.counters["drift"] = drift;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DStep)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
// Two seconds each, so that even 1000 bodies (a round of four frames takes about 4 ms) give a
// few hundred rounds to take the median of.
BENCHMARK(BM_EngineOverBare)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
