// One arena frame of the shipped arena (touch loop, launches, crafts and the spawns they bring,
// physics, contact reports and rules, every component's update) beside a bare Box2D world
// doing the physics of the very same frames, at 100, 300, 1000 and 3000 elements, and the
// element registry's work by name.
//
// The elements are of the shipped size at every n and fill the same share of a field that grows
// with n (the arena's walls stand in its middle), so that a larger world holds more elements at
// the same density, and its growth reads as the cost per element. The game's rules run: a finger
// launches an element every `kLaunchEvery` frames, launched elements craft products on contact,
// and the spawner refills the registry to its maximum.
//
// Each round of the benchmark first makes the bare world what the arena's world is (every
// body's place, velocity, sleep and sweep, and the broad phase's boxes, so both have the same
// contact pairs; the bare world keeps its own contacts and tree from round to round, shaped by
// its steps as the arena's are). The arena then runs a block of frames and records what
// happened to its bodies between steps: the velocities the finger gave (a pull, a launch),
// the bodies that crafts and spawns made and destroyed. The bare world steps the same frames
// and replays those changes between its steps, so it holds the same bodies with the same
// sweeps and the same launches, and does the physics alone. Each world runs a few untimed
// frames before its block, so that its data is in the cache; a block is timed on the thread's
// processor clock, which a loaded machine taking the core away does not move. What the rules
// change in a body in place (an ice wall made static, a barrier shown, an air push) is not
// replayed: the counts printed for both worlds (steps, swept steps, bodies, contact pairs,
// awake bodies, touching contacts) show how near the two stay, and when any two are further
// apart than `kSameWork` (or than chance makes likely, for the counts sampled at block ends)
// the benchmark prints why instead of a ratio.
//
// Targets, printed beside the figures: arena frame ÷ bare step at most 1.03 at every size to
// 3000 elements (medians of five repetitions); growth from 300 to 3000 at most n^1.2.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "app/build_list.hpp"
#include "app/game_config.hpp"
#include "box2d_mirror.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/camera.hpp"
#include "input/gesture.hpp"
#include "input/multiple_touch.hpp"
#include "shared/container_balance.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "spawning/element_spawner.hpp"

namespace {

using Kind = cauldron::Recipe::Elements;

constexpr float kFill = 0.1f;        // share of the field the elements cover
constexpr float kKickSpeed = 3.0f;   // units per second, on each axis
constexpr int kKickEvery = 60;       // frames between fresh random velocities (at a round's start)
constexpr int kLaunchEvery = 30;     // frames between two launches (both players, in a match)
constexpr float kSpawnDelay = 0.5f;  // seconds: the spawner keeps up with the crafts
constexpr int kBlock = 30;           // timed frames each world runs before the other's turn
constexpr int kSettle = 3;           // untimed frames before them
constexpr int kWarmUp = 120;         // frames the arena runs before any is timed
constexpr int kSharesFrames = 200;   // frames measured phase by phase
constexpr double kSameWork = 0.01;   // how far apart the two worlds' counts may be for a ratio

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

const void* OwnerOf(b2Body& body) {
    return reinterpret_cast<const void*>(body.GetUserData().pointer);
}

/// What happened to the arena's bodies between two steps, in the order it is replayed.
struct FrameChanges {
    struct Velocity {
        const void* owner;
        b2Vec2 velocity;
        bool continuous;
    };
    std::vector<const void*> gone;      // bodies destroyed
    std::vector<bench::BodyCopy> made;  // bodies made, as they were at the end of the frame
    std::vector<Velocity> velocities;   // velocities given by the finger and the kicks
};

/// Records the arena world's bodies destroyed (Box2D says goodbye to each fixture of a body it
/// destroys) and made (a new body goes to the head of Box2D's list) frame by frame.
class BodyRecorder : public b2DestructionListener {
  public:
    explicit BodyRecorder(b2World& world) : world_(world) { world_.SetDestructionListener(this); }
    ~BodyRecorder() override { world_.SetDestructionListener(nullptr); }
    BodyRecorder(const BodyRecorder&) = delete;
    BodyRecorder& operator=(const BodyRecorder&) = delete;

    /// Starts a round: every body there is now is known, nothing is recorded.
    void Begin() {
        known_.clear();
        for (b2Body* b = world_.GetBodyList(); b != nullptr; b = b->GetNext()) {
            known_.insert(b);
        }
        frames.clear();
        frames.emplace_back();
    }
    /// Ends the frame: the bodies made since are copied, and a new frame begins.
    void EndFrame() {
        std::vector<b2Body*> fresh;
        for (b2Body* b = world_.GetBodyList(); b != nullptr && !known_.contains(b);
             b = b->GetNext()) {
            fresh.push_back(b);
        }
        // Box2D lists the newest first; they are made again oldest first, so the copy lists
        // them alike.
        std::reverse(fresh.begin(), fresh.end());
        for (b2Body* b : fresh) {
            frames.back().made.push_back(bench::BodyCopy::Of(*b));
            known_.insert(b);
        }
        frames.emplace_back();
    }
    void SayGoodbye(b2Joint*) override {}
    void SayGoodbye(b2Fixture* fixture) override {
        // One call per fixture; a body made and destroyed within one frame was never copied.
        if (b2Body* body = fixture->GetBody(); known_.erase(body) != 0) {
            frames.back().gone.push_back(OwnerOf(*body));
        }
    }

    std::vector<FrameChanges> frames;  // one per frame of the round, the current one last

  private:
    b2World& world_;
    std::unordered_set<const b2Body*> known_;
};

// Without the shipped arena there is nothing to measure: one line names the file and why,
// and the run stops before any figure is printed.
[[noreturn]] void StopOnScene(const std::string& path, const char* why) {
    std::fprintf(stderr, "arena_bench: %s %s\n", path.c_str(), why);
    std::exit(2);
}

class ArenaPair {
  public:
    explicit ArenaPair(int n) : engine_(app::GameConfig(7)) {
        LoadArena();
        cauldron::ContainerBalance& balance = *cauldron::ContainerBalance::Instance;
        balance.MaxElements = n;
        balance.SpawnStartFire = 0;
        balance.SpawnStartWater = 0;
        balance.SpawnStartEarth = 0;
        // Crafted deaths could reach the goals; the match must not end and leave the arena.
        balance.Health = std::numeric_limits<std::int32_t>::max();
        cauldron::ElementSpawner& spawner = *cauldron::ElementSpawner::Instance;
        spawner.Activated = false;
        engine_.Step({});
        const Kind kinds[] = {Kind::fire, Kind::water, Kind::earth};
        // The first element shows the shipped radius of a base element.
        spawner.SpawnElement({0.0f, 0.0f, 0.0f}, static_cast<int>(Kind::fire), true);
        while (Elements() < 1) {
            engine_.Step({});
        }
        const float radius = ElementRadius();
        const std::vector<host::Vec3> grid = GridPositions(n, radius);
        Registry().elements.front()->SetPosition(grid[0]);
        for (int i = 1; i < n; ++i) {
            spawner.SpawnElement(grid[static_cast<std::size_t>(i)], static_cast<int>(kinds[i % 3]),
                                 true);
        }
        // The spawner places them in the routines of a later frame, after its physics step:
        // they are stepped first in the frame after.
        while (Elements() < n) {
            engine_.Step({});
        }
        // From now on the spawner refills the registry after crafts, as in a match.
        spawner.Activated = true;
        recorder_ = std::make_unique<BodyRecorder>(World());
        recorder_->Begin();
        // A third finger taps the middle of GoalP1, where no element can be within reach (a
        // full scan of the registry that takes nothing); its screen point is converted once.
        tap_ = Touch(2, {-8.4f, 0.0f, 0.0f}, {}).position;
        for (int i = 0; i < kWarmUp; ++i) {
            if (i % kKickEvery == 0) {
                KickArena();
            }
            ArenaFrame();
            AfterArenaFrame();
        }
        lastKick_ = frames_;
    }

    /// Starts a round: every `kKickEvery` frames all elements get fresh velocities, then the
    /// bare world becomes what the arena's is now.
    void BeginRound() {
        if (frames_ - lastKick_ >= kKickEvery) {
            KickArena();
            lastKick_ = frames_;
        }
        if (mirror_ == nullptr) {
            mirror_ = std::make_unique<bench::Box2DMirror>(World());
        } else {
            mirror_->Follow(World());
        }
        recorder_->Begin();
        roundStart_ = frames_;
    }

    // One frame: every `kLaunchEvery` frames a finger takes the element nearest the middle,
    // pulls it back over five frames and lets go; another finger taps GoalP1.
    void ArenaFrame() {
        ++frames_;
        host::FrameInput input;
        const long phase = frames_ % kLaunchEvery;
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
            {2, tap_, frames_ % 2 == 0 ? host::TouchPhase::Began : host::TouchPhase::Ended});
        engine_.Step(std::move(input));
    }
    /// After an arena frame: what happened to its bodies is recorded.
    void AfterArenaFrame() {
        recorder_->EndFrame();
        FrameChanges& changes = recorder_->frames[recorder_->frames.size() - 2];
        // The finger's velocity (a pull draws the element to its anchor, a release launches
        // it) is set in the frame's update, after its step: the body holds it until the next.
        const cauldron::MultipleTouch& touch = *cauldron::MultipleTouch::Instance;
        // The gesture's own handle on the body: no component is looked up.
        host::RigidBody2D* held = held_.Get();
        held_ = {};
        for (const auto& gesture : touch.gestures) {
            held_ = gesture->rdElement;
        }
        for (host::RigidBody2D* rb : {held, held_.Get()}) {
            if (rb != nullptr) {
                const host::Vec2 v = rb->Velocity();
                changes.velocities.push_back({&rb->GetObject(), {v.x, v.y}, rb->Continuous()});
            }
        }
    }
    /// After the bare world's frame `i` of the round: the arena's changes of that frame,
    /// replayed.
    void AfterBareFrame(std::size_t i) {
        const FrameChanges& changes = recorder_->frames[i];
        for (const void* owner : changes.gone) {
            mirror_->Remove(owner);
        }
        for (const bench::BodyCopy& made : changes.made) {
            mirror_->Add(made);
        }
        for (const FrameChanges::Velocity& v : changes.velocities) {
            mirror_->SetVelocity(v.owner, v.velocity, v.continuous);
        }
    }
    void BareStep() { mirror_->Step(); }
    /// What the arena's frame `i` of the round did to its bodies.
    const FrameChanges& Changes(int i) const {
        return recorder_->frames[static_cast<std::size_t>(i)];
    }

    cauldron::ElementRegistry& Registry() const { return *cauldron::ElementRegistry::Instance; }
    host::Engine& Engine() { return engine_; }
    b2World& World() { return host::PhysicsWorld::Of(engine_).NativeWorld(); }
    const b2World& BareWorld() const { return mirror_->World(); }
    int Elements() const { return static_cast<int>(Registry().elements.size()); }
    long Frames() const { return frames_ - roundStart_; }

  private:
    // The shipped arena with the spawner's delay shortened to `kSpawnDelay`, through a scene
    // file of its own (the delay is the scene's to set).
    void LoadArena() {
        const std::string source = app::BuildList().at(app::kArenaScene);
        std::ifstream in(source);
        if (!in) {
            StopOnScene(source, "cannot be opened; set CC_DATA_DIR to the game's data folder");
        }
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        if (scene.is_discarded() || !scene.is_object() || !scene["objects"].is_array()) {
            StopOnScene(source, "is not a scene (JSON with a list of \"objects\")");
        }
        for (nlohmann::json& o : scene["objects"]) {
            if (!o.is_object() || !o["components"].is_array()) {
                continue;
            }
            for (nlohmann::json& c : o["components"]) {
                if (c.is_object() && c.value("type", std::string()) == "ElementSpawner") {
                    c["defaultSpawnDelay"] = kSpawnDelay;
                }
            }
        }
        const auto path = std::filesystem::temp_directory_path() /
                          ("cauldron_arena_bench_" + std::to_string(getpid()) + ".json");
        std::ofstream(path) << scene.dump();
        engine_.LoadSceneFileNow(path.string());
        std::filesystem::remove(path);
    }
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
    void KickArena() {
        std::uniform_real_distribution<float> v(-kKickSpeed, kKickSpeed);
        for (const auto& e : Registry().elements) {
            const float x = v(rng_);
            e->GetComponent<host::RigidBody2D>()->SetVelocity({x, v(rng_)});
        }
    }

    host::Engine engine_;
    std::unique_ptr<BodyRecorder> recorder_;
    std::unique_ptr<bench::Box2DMirror> mirror_;
    std::mt19937 rng_{11};
    host::Vec3 launchFrom_;
    host::Vec2 tap_;                     // screen point of the tapping finger
    host::Ref<host::RigidBody2D> held_;  // the body a finger held at the end of the last frame
    long frames_ = 0;
    long roundStart_ = 0;
    long lastKick_ = 0;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

/// Median time per frame of each world over its blocks, and what each did.
struct PairRun {
    double arenaUs = 0.0;
    double bareUs = 0.0;
    bench::WorldWork arena;
    bench::WorldWork bare;
    long launches = 0;
    long made = 0;
    long gone = 0;
};

// The processor time this thread has used: on a loaded machine another process may take
// the core in the middle of a block, and the wall clock would charge that to the world running.
double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

PairRun RunPair(benchmark::State& state, ArenaPair& pair) {
    PairRun run;
    std::vector<double> arena;
    std::vector<double> bare;
    const int launchesBefore = pair.Registry().Launches();
    for (auto _ : state) {
        pair.BeginRound();
        double arenaStart = 0.0;
        for (int i = 0; i < kSettle + kBlock; ++i) {
            if (i == kSettle) {
                arenaStart = ThreadMicros();
            }
            pair.ArenaFrame();
            pair.AfterArenaFrame();
            if (i >= kSettle) {
                run.arena.CountStep(pair.World());  // a few loads, in both worlds alike
            }
        }
        const double arenaUs = ThreadMicros() - arenaStart;
        run.arena.Sample(pair.World());
        double bareStart = 0.0;
        for (int i = 0; i < kSettle + kBlock; ++i) {
            if (i == kSettle) {
                bareStart = ThreadMicros();
            }
            pair.BareStep();
            pair.AfterBareFrame(static_cast<std::size_t>(i));
            if (i >= kSettle) {
                run.bare.CountStep(pair.BareWorld());
            }
        }
        const double bareUs = ThreadMicros() - bareStart;
        run.bare.Sample(pair.BareWorld());
        for (int i = kSettle; i < kSettle + kBlock; ++i) {
            run.made += static_cast<long>(pair.Changes(i).made.size());
            run.gone += static_cast<long>(pair.Changes(i).gone.size());
        }
        arena.push_back(arenaUs / kBlock);
        bare.push_back(bareUs / kBlock);
    }
    run.arenaUs = Median(arena);
    run.bareUs = Median(bare);
    run.launches = pair.Registry().Launches() - launchesBefore;
    return run;
}

// The arena frame over the bare step, the share of the arena frame that the bare Box2D work
// of the same bodies accounts for, and the rest: the engine's and the game's own share. The
// arena's frame timer gives the shares of its phases in the same run.
void BM_ArenaOverBare(benchmark::State& state) {
    ArenaPair pair(static_cast<int>(state.range(0)));
    const PairRun t = RunPair(state, pair);
    // The phase shares come from frames of their own after the timed ones, so that reading
    // the clock per phase is no part of the ratio.
    host::FrameTimer& timer = pair.Engine().Timer();
    timer.Enable(true);
    for (int i = 0; i < kSharesFrames; ++i) {
        pair.ArenaFrame();
        pair.AfterArenaFrame();
    }
    timer.Enable(false);

    // What each world did, per step (sums over steps) and at block ends (means of samples,
    // with the standard error of each mean, so that chance is not taken for a difference).
    const auto perStep = [](long sum, const bench::WorldWork& w) {
        return w.steps > 0 ? static_cast<double>(sum) / static_cast<double>(w.steps) : 0.0;
    };
    struct Count {
        const char* name;
        double arena;
        double bare;
        double chance;  // the difference chance alone makes likely (three standard errors)
    };
    const auto sampled = [](const char* name, long sumA, double sqA, const bench::WorldWork& a,
                            long sumB, double sqB, const bench::WorldWork& b) {
        const auto mean = [](long sum, const bench::WorldWork& w) {
            return w.samples > 0 ? static_cast<double>(sum) / static_cast<double>(w.samples) : 0.0;
        };
        const auto errorSq = [&](long sum, double sq, const bench::WorldWork& w) {
            if (w.samples < 2) {
                return 0.0;
            }
            const double m = mean(sum, w);
            const double n = static_cast<double>(w.samples);
            return std::max(0.0, sq / n - m * m) / (n - 1.0);
        };
        return Count{name, mean(sumA, a), mean(sumB, b),
                     3.0 * std::sqrt(errorSq(sumA, sqA, a) + errorSq(sumB, sqB, b))};
    };
    const bench::WorldWork& a = t.arena;
    const bench::WorldWork& b = t.bare;
    const double steps = static_cast<double>(std::max(1L, a.steps));
    const Count counts[] = {
        {"steps", static_cast<double>(a.steps), static_cast<double>(b.steps), 0.0},
        // Swept steps are a share of all steps: a difference is weighed against all of them.
        {"swept_steps", static_cast<double>(a.sweptSteps), static_cast<double>(b.sweptSteps), 0.0},
        {"bodies", perStep(a.bodies, a), perStep(b.bodies, b), 0.0},
        {"pairs", perStep(a.pairs, a), perStep(b.pairs, b), 0.0},
        sampled("awake", a.awake, a.awakeSq, a, b.awake, b.awakeSq, b),
        sampled("touching", a.touching, a.touchingSq, a, b.touching, b.touchingSq, b),
    };
    std::string differ;
    for (const Count& c : counts) {
        state.counters[std::string("arena_") + c.name] = c.arena;
        state.counters[std::string("bare_") + c.name] = c.bare;
        const bool share = std::string_view(c.name) == "swept_steps";
        const double larger = share ? steps : std::max(std::fabs(c.arena), std::fabs(c.bare));
        const double apart = std::fabs(c.arena - c.bare);
        if (apart > std::max(kSameWork * larger, c.chance)) {
            char line[160];
            std::snprintf(line, sizeof line, "%s%s %.4g against %.4g (%.1f %% apart)",
                          differ.empty() ? "" : "; ", c.name, c.arena, c.bare,
                          100.0 * apart / std::max(larger, 1e-9));
            differ += line;
        }
    }
    // Box2D's measure of its broad-phase tree (lower is better): a query costs more in a
    // worse tree, so both worlds' are printed, though only the counts above decide.
    const auto quality = [](const bench::WorldWork& w) {
        return w.samples > 0 ? w.treeQuality / static_cast<double>(w.samples) : 0.0;
    };
    state.counters["arena_tree_quality"] = quality(t.arena);
    state.counters["bare_tree_quality"] = quality(t.bare);
    state.counters["launches"] = static_cast<double>(t.launches);
    state.counters["bodies_made"] = static_cast<double>(t.made);
    state.counters["bodies_gone"] = static_cast<double>(t.gone);
    state.counters["elements"] = pair.Elements();
    state.counters["target_ratio"] = 1.03;
    if (!differ.empty()) {
        // A ratio of two worlds doing different work would not say what the game costs.
        state.SetLabel("no ratio: the worlds did different work: " + differ);
        return;
    }
    state.counters["arena_us"] = t.arenaUs;
    state.counters["bare_us"] = t.bareUs;
    state.counters["ratio"] = t.arenaUs / t.bareUs;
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
