#pragma once
// A small arena built in code and run on the real engine with real physics: the managers the
// recipe effects call (registry, spawner, score, barriers, audio), two goals with barriers, a
// wall, and elements placed where a test wants them. Burst templates carry a probe that logs
// "burst <name>" when a copy is made, so the trace shows bursts among sounds and rule lines.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_config.hpp"
#include "app/game_types.hpp"
#include "elements/manager_recipe.hpp"
#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/scene/type_registry.hpp"
#include "input/multiple_touch.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"

namespace elements_test {

using json = nlohmann::json;

/// Logs the copy's name when a burst template is copied.
class BurstProbe : public host::Component {
  public:
    void Awake() override { GetEngine().Log().Log("burst " + GetObject().name); }
    static void Describe(host::TypeDescription<BurstProbe>&) {}
};

/// Every game type plus the probe.
inline const host::TypeRegistry& TestTypes() {
    static const host::TypeRegistry types = [] {
        host::TypeRegistry t;
        app::RegisterGameTypes(t);
        t.Add<BurstProbe>("BurstProbe");
        return t;
    }();
    return types;
}

/// The components of the element template; `kind` is stored as a scene-listed element's kind.
inline json ElementComponents(const std::string& kind) {
    json states = json::array();
    for (const char* s :
         {"Fire", "Water", "Earth", "Death", "Shield", "Shit", "Energy", "Ice", "Air"}) {
        std::string sprite = std::string("element_") + s;
        sprite[8] = static_cast<char>(std::tolower(static_cast<unsigned char>(sprite[8])));
        states.push_back({{"name", s}, {"sprite", sprite}});
    }
    return json::array({
        {{"type", "RigidBody2D"}, {"bodyType", "dynamic"}, {"mass", 1.0}, {"linearDamping", 0.5}},
        {{"type", "CircleCollider2D"}, {"radius", 0.5}, {"bounciness", 0.6}, {"friction", 0.0}},
        {{"type", "SpriteRenderer"}, {"sprite", "element_fire"}},
        {{"type", "LineRenderer"}},
        {{"type", "TrailRenderer"}, {"enabled", false}},
        {{"type", "ParticleSystem"}, {"burst", 5}},
        {{"type", "Animator"}, {"states", states}},
        {{"type", "ElementController"}, {"_element", kind}},
    });
}

/// An element object of `kind` named `name` at (x, y).
inline json ElementObject(const std::string& name, const std::string& kind, float x, float y) {
    return {
        {"name", name},
        {"tag", "Element"},
        {"position", {x, y, 0.0f}},
        {"scale", {0.9, 0.9, 0.9}},
        {"children", json::array({{{"name", "Glow"},
                                   {"components", json::array({{{"type", "SpriteRenderer"},
                                                                {"sprite", "element_glow"}}})}}})},
        {"components", ElementComponents(kind)}};
}

inline json BurstTemplate(const std::string& name) {
    return {{"name", name},
            {"components",
             json::array(
                 {{{"type", "ParticleSystem"}, {"playOnAwake", true}, {"stopAction", "destroy"}},
                  {{"type", "BurstProbe"}}})}};
}

inline json StaticBox(const std::string& name, const std::string& tag, float x, float y, float w,
                      float h) {
    return {{"name", name},
            {"tag", tag},
            {"position", {x, y, 0.0f}},
            {"components", json::array({{{"type", "BoxCollider2D"}, {"size", {w, h}}}})}};
}

/// A goal of `side` at (`x`, 0), 1 x 3 units.
inline json GoalBox(const std::string& name, const std::string& side, float x) {
    json goal = StaticBox(name, "Goal", x, 0.0f, 1.0f, 3.0f);
    goal["components"].push_back({{"type", "Goal"}, {"side", side}});
    return goal;
}

/// One test arena: goals at x = ±8.5, barriers (hidden at start) at x = ±7, a wall at y = -5.
class ArenaFixture : public ::testing::Test {
  public:
    /// The recipes the arena plays with: one per unordered pair of base kinds.
    static json Recipes() {
        return json::array({
            {{"input", {"fire", "water"}}, {"output", "air"}},
            {{"input", {"fire", "earth"}}, {"output", "death"}},
            {{"input", {"water", "earth"}}, {"output", "shit"}},
            {{"input", {"fire", "fire"}}, {"output", "energy"}},
            {{"input", {"water", "water"}}, {"output", "ice"}},
            {{"input", {"earth", "earth"}}, {"output", "shield"}},
        });
    }

    /// The scene with `elements` listed in the registry in the given order.
    static json Scene(const std::vector<json>& elements, json recipeManager = nullptr) {
        json registered = json::array();
        for (const json& e : elements) {
            registered.push_back(e["name"]);
        }
        if (recipeManager.is_null()) {
            recipeManager = {{"type", "ManagerRecipe"},
                             {"recipes", Recipes()},
                             {"explosionDeath", "BurstDeath"},
                             {"explosionShit", "BurstShit"},
                             {"explosionSparkle", "BurstSparkle"},
                             {"explosionLightning", "BurstLightningExplosion"},
                             {"shieldRepel", "BurstShield"},
                             {"snow", "BurstSnow"},
                             {"air", "BurstAir"},
                             {"lightning", "BurstLightning"}};
        }
        json clips = json::array();
        for (const char* c :
             {"Stretch", "Spring", "Electric_Launch", "Sparkles", "Explosion", "Bounce_Ice",
              "Breaking_Ice", "ShieldDeploy", "Bounce_Shield", "WoodCrack", "Wind", "Splat",
              "Electric_Charge", "Electric_Explosion", "Bounce_Metal"}) {
            clips.push_back(c);
        }
        json images = json::array();
        for (int i = 0; i <= 10; ++i) {
            images.push_back("health_" + std::to_string(i));
        }
        json objects = json::array({
            {{"name", "Main Camera"},
             {"tag", "MainCamera"},
             {"position", {0, 0, -10}},
             {"components", json::array({{{"type", "Camera"}, {"orthographicSize", 5.4}},
                                         {{"type", "ElementRegistry"}, {"elements", registered}},
                                         {{"type", "MultipleTouch"},
                                          {"launchSpeedFactor", 4.0},
                                          {"minDistance", 1.0}}})}},
            {{"name", "Container"},
             {"components", json::array({{{"type", "ContainerBalance"},
                                          {"MaxElements", 20},
                                          {"Health", 10},
                                          {"SpawnStartFire", 0},
                                          {"SpawnStartWater", 0},
                                          {"SpawnStartEarth", 0},
                                          {"SpawnRatioFire", 1},
                                          {"SpawnRatioWater", 1},
                                          {"SpawnRatioEarth", 1}},
                                         {{"type", "ContainerWinner"}}})}},
            {{"name", "Canvas"},
             {"components", json::array({{{"type", "Canvas"}}})},
             {"children",
              json::array(
                  {{{"name", "HealthP1"}, {"components", json::array({{{"type", "Image"}}})}},
                   {{"name", "HealthP2"}, {"components", json::array({{{"type", "Image"}}})}},
                   {{"name", "Banner"},
                    {"active", false},
                    {"components", json::array({{{"type", "TextLabel"}}})}}})}},
            {{"name", "Managers"},
             {"components", json::array({recipeManager,
                                         {{"type", "ElementSpawner"},
                                          {"Activated", false},
                                          {"bubbles", "Bubbles"},
                                          {"element", "Element"},
                                          {"registry", "Main Camera"},
                                          {"defaultSpawnDelay", 3.0}},
                                         {{"type", "ManagerScore"},
                                          {"uiImageP1", "Canvas/HealthP1"},
                                          {"uiImageP2", "Canvas/HealthP2"},
                                          {"banner", "Canvas/Banner"},
                                          {"images", images},
                                          {"tmp", "Canvas/Banner"}},
                                         {{"type", "ManagerColliders"},
                                          {"barrierLeft", "BarrierP1"},
                                          {"barrierRight", "BarrierP2"}},
                                         {{"type", "AudioSource"}},
                                         {{"type", "ManagerAudio"}, {"SoundEffectList", clips}}})}},
            GoalBox("GoalP1", "player1", -8.5f),
            GoalBox("GoalP2", "player2", 8.5f),
            StaticBox("BarrierP1", "Shield", -7.0f, 0.0f, 0.4f, 3.0f),
            StaticBox("BarrierP2", "Shield", 7.0f, 0.0f, 0.4f, 3.0f),
            StaticBox("WallBottom", "Wall", 0.0f, -5.0f, 16.0f, 0.4f),
        });
        for (const json& e : elements) {
            objects.push_back(e);
        }
        json element = ElementObject("Element", "fire", 0.0f, 0.0f);
        element["scale"] = {1.0, 1.0, 1.0};
        json templates = {{"Element", element}, {"Bubbles", BurstTemplate("Bubbles")}};
        for (const char* b : {"BurstDeath", "BurstShit", "BurstSparkle", "BurstLightningExplosion",
                              "BurstShield", "BurstSnow", "BurstAir", "BurstLightning"}) {
            templates[b] = BurstTemplate(b);
        }
        return {{"objects", objects}, {"templates", templates}};
    }

    /// Loads `scene` into a fresh engine and runs one frame, so every `Start` has run.
    void Load(const json& scene) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string stem = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& ch : stem) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) != 0 ? ch : '_';
        }
        // Under this build tree rather than /tmp: two checkouts testing at once would write
        // the same file there.
        std::filesystem::create_directories(CC_TEST_OUT);
        const std::string file = std::string(CC_TEST_OUT) + "/elements_" + stem + ".json";
        std::ofstream(file) << scene.dump(2);
        host::EngineConfig config = app::GameConfig(7);
        config.types = &TestTypes();
        engine = std::make_unique<host::Engine>(config);
        engine->SetTraceSink([this](host::TraceKind kind, std::string_view text) {
            if (kind == host::TraceKind::Sound) {
                trace.push_back("sound " + std::string(text));
                traceFrames.push_back(engine->Frame());
            } else if (kind == host::TraceKind::Log) {
                trace.push_back(std::string(text));
                traceFrames.push_back(engine->Frame());
            }
        });
        engine->LoadSceneFileNow(file);
        Step(1);
        loadTrace = std::move(trace);
        trace.clear();
        traceFrames.clear();
    }

    /// Runs `frames` frames with no input.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine->Step({});
        }
    }

    /// The object named `name`, also one whose destruction is requested but not yet done
    /// (contacts still reach such objects until the end of the frame).
    host::Object& Obj(const std::string& name) const {
        if (host::Object* o = engine->Find(name)) {
            return *o;
        }
        for (host::Object* o : engine->Objects()) {
            if (o->name == name) {
                return *o;
            }
        }
        throw std::runtime_error("test scene has no object " + name);
    }
    cauldron::ElementController& Ctl(const std::string& name) const {
        return *Obj(name).GetComponent<cauldron::ElementController>();
    }
    host::RigidBody2D& Body(const std::string& name) const {
        return *Obj(name).GetComponent<host::RigidBody2D>();
    }
    /// The contact report of `reporter` touching `partner`, as the physics would call it.
    void Report(const std::string& reporter, const std::string& partner) {
        Ctl(reporter).OnCollisionEnter2D(Obj(partner));
    }
    /// Names in the element registry, in order.
    std::vector<std::string> Registry() const {
        std::vector<std::string> names;
        for (const auto& e : cauldron::ElementRegistry::Instance->elements) {
            names.push_back(e.Get() != nullptr ? e->name : "<dead>");
        }
        return names;
    }
    /// Live objects named `name` (destruction not requested).
    int CountLive(const std::string& name) const {
        int n = 0;
        for (const host::Object* o : engine->Objects()) {
            n += (o->name == name && !o->IsDestroyRequested()) ? 1 : 0;
        }
        return n;
    }
    /// Index of the first trace line equal to `line`, or -1.
    int IndexOf(const std::string& line) const {
        for (std::size_t i = 0; i < trace.size(); ++i) {
            if (trace[i] == line) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    /// Steps until a trace line equals `line` (at most `maxFrames`); true when it came.
    bool StepUntil(const std::string& line, int maxFrames) {
        for (int i = 0; i < maxFrames && IndexOf(line) < 0; ++i) {
            Step(1);
        }
        return IndexOf(line) >= 0;
    }
    /// Trace lines that contain `text`.
    int CountTrace(const std::string& text) const {
        int n = 0;
        for (const std::string& line : trace) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<host::Engine> engine;
    std::vector<std::string> trace;      ///< "sound <clip>" and log lines, in order
    std::vector<long> traceFrames;       ///< the frame of each `trace` line
    std::vector<std::string> loadTrace;  ///< what loading and the first frame wrote
};

}  // namespace elements_test
