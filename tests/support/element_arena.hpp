#pragma once
// The real arena (the tests' base arena, tests/data/arena/fixture.json) run on the real engine
// with real physics, with elements placed where a test wants them. Burst templates carry a
// probe that logs "burst <name>" when a copy is made, so the trace shows bursts among sounds
// and rule lines.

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

/// The base arena's scene file as JSON.
inline const json& BaseArena() {
    static const json base = [] {
        json scene;
        const std::filesystem::path path =
            std::filesystem::path(CC_TEST_DATA) / "arena" / "fixture.json";
        std::ifstream(path) >> scene;
        if (!scene.is_object()) {
            throw std::runtime_error("cannot read the base arena " + path.string());
        }
        return scene;
    }();
    return base;
}

/// An element object of `kind` named `name` at (x, y), made from the arena's element template
/// as the spawner makes one (scale 0.9), its kind stored as a scene-listed element's.
inline json ElementObject(const std::string& name, const std::string& kind, float x, float y) {
    json object = BaseArena()["templates"]["Element"];
    std::string state = kind;
    state[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(state[0])));
    object["name"] = name;
    object["position"] = {x, y, 0.0f};
    object["scale"] = {0.9, 0.9, 0.9};
    for (json& c : object["components"]) {
        if (c["type"] == "SpriteRenderer") {
            c["sprite"] = "element_" + kind;
        } else if (c["type"] == "Animator") {
            c["defaultState"] = state;
        } else if (c["type"] == "ElementController") {
            c["_element"] = kind;
        }
    }
    return object;
}

/// One test arena: the real arena (tests/data/arena/fixture.json, with the timed spawner off and
/// no start elements), goals at x = ±8.4 with barriers (hidden at start) at x = ±7.2, walls at
/// x = ±9.4 and y = ±5.2.
class ArenaFixture : public ::testing::Test {
  public:
    /// The arena's own recipes: one per unordered pair of base kinds.
    static json Recipes() {
        for (const json& o : BaseArena()["objects"]) {
            for (const json& c : o["components"]) {
                if (c["type"] == "ManagerRecipe") {
                    return c["recipes"];
                }
            }
        }
        throw std::runtime_error("the base arena has no ManagerRecipe");
    }

    /// The base arena with `elements` added and listed in the registry in the given order, a
    /// `BurstProbe` on every burst template, and `recipeManager` (when given) in place of the
    /// arena's own ManagerRecipe component.
    static json Scene(const std::vector<json>& elements, json recipeManager = nullptr) {
        json scene = BaseArena();
        json& objects = scene["objects"];
        for (json& o : objects) {
            for (json& c : o["components"]) {
                if (c["type"] == "ElementRegistry") {
                    for (const json& e : elements) {
                        c["elements"].push_back(e["name"]);
                    }
                } else if (c["type"] == "ManagerRecipe" && !recipeManager.is_null()) {
                    c = recipeManager;
                } else if (c["type"] == "ContainerBalance") {
                    // Many goals a test in a row, and the match still runs.
                    c["Health"] = 10;
                }
            }
        }
        for (const json& e : elements) {
            objects.push_back(e);
        }
        for (auto& [name, t] : scene["templates"].items()) {
            if (name.starts_with("Burst") || name == "Bubbles") {
                t["components"].push_back({{"type", "BurstProbe"}});
            }
        }
        return scene;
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
        // The arena's music starts with it; what else loading wrote is for the test to see.
        std::erase(trace, std::string("sound ArenaMusic"));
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
