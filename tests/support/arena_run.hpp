#pragma once
// An arena test scene run in process on a real engine: steps frames with hand-made touches,
// places elements through the real spawner, and records the trace as "<frame> <kind> <text>".

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "backends/replay/input_script.hpp"
#include "backends/replay/script_player.hpp"
#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "input/multiple_touch.hpp"
#include "shared/element_registry.hpp"
#include "shared/recipe.hpp"
#include "spawning/element_spawner.hpp"
#include "support/game_config.hpp"

namespace arena_test {

/// Path of a test scene under tests/data/arena/ (the base arena, fixture.json, and the audio
/// scenes); arenas that differ from the base are overlays (arena_overlay.hpp).
inline std::string TestScene(const std::string& file) {
    return (std::filesystem::path(CC_TEST_DATA) / "arena" / file).string();
}

using test_support::GameConfig;

/// A scene of the game's build list, by index (`app::kArenaScene`), for `ArenaRun`.
struct BuildScene {
    int index = app::kArenaScene;
};

class ArenaRun {
  public:
    /// Loads `sceneFile` (a path) on a fresh engine; nothing has run yet.
    explicit ArenaRun(const std::string& sceneFile, std::uint64_t seed = 1)
        : ArenaRun(sceneFile, GameConfig(seed)) {}
    /// The same on an engine set up by `config` (a fixture's own types, say).
    ArenaRun(const std::string& sceneFile, host::EngineConfig config) : engine(std::move(config)) {
        test_support::CollectTrace(engine, trace);
        engine.LoadSceneFileNow(sceneFile);
    }
    /// Loads the build list's scene `scene` as the game does, with `seed`; nothing has run yet.
    ArenaRun(BuildScene scene, std::uint64_t seed) : engine(GameConfig(seed)) {
        test_support::CollectTrace(engine, trace);
        engine.LoadSceneNow(scene.index);
    }

    host::Engine engine;
    std::vector<std::string> trace;
    std::unique_ptr<backends::replay::ScriptPlayer> player;

    /// Runs one frame with `touches` (screen pixels, in the order given).
    void Step(std::vector<host::Touch> touches = {}) {
        host::FrameInput input;
        input.touches = std::move(touches);
        engine.Step(std::move(input));
    }
    /// Takes the input of the following frames from `script` (JSON Lines, frames counted from
    /// the engine's current frame 0), as the headless runner does.
    void UseScript(const std::string& script) {
        std::istringstream in(script);
        player = std::make_unique<backends::replay::ScriptPlayer>(
            backends::replay::ParseInputScript(in, "script"));
    }
    /// Runs one frame with the script's input for it.
    void StepScript() { engine.Step(player->NextFrame(engine)); }
    /// Runs `n` frames without input.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }

    /// A touch of `finger` at world point `world`, converted through the scene's camera.
    host::Touch TouchAt(int finger, host::Vec3 world, host::TouchPhase phase) const {
        const host::Vec3 screen = host::Camera::Main(engine)->WorldToScreenPoint(world);
        return host::Touch{finger, screen.XY(), phase};
    }
    /// The world point the touch loop computes for `touch`.
    host::Vec3 WorldOf(const host::Touch& touch) const {
        const host::Vec3 w = host::Camera::Main(engine)->ScreenToWorldPoint(
            {touch.position.x, touch.position.y,
             host::Camera::Main(engine)->GetObject().Position().z});
        return {w.x, w.y, 0.0f};
    }

    /// The registry of the scene.
    cauldron::ElementRegistry& Registry() const { return *cauldron::ElementRegistry::Instance; }
    /// The touch loop of the scene.
    cauldron::MultipleTouch& Touch() const { return *cauldron::MultipleTouch::Instance; }

    /// Places an element of `kind` at `position` the way a craft does (through the spawner,
    /// after its zero wait; called between frames, that takes two frames) and returns it.
    host::Object& Place(cauldron::Recipe::Elements kind, host::Vec3 position) {
        const std::size_t before = Registry().elements.size();
        cauldron::ElementSpawner::Instance->SpawnElement(position, static_cast<int>(kind), true);
        for (int i = 0; i < 3 && Registry().elements.size() == before; ++i) {
            Step();
        }
        if (Registry().elements.size() == before) {
            throw std::runtime_error("the spawner placed nothing; trace ends with: " +
                                     (trace.empty() ? std::string("(empty)") : trace.back()));
        }
        return *Registry().elements.back();
    }

    /// Number of trace lines of `kind` ("log", "sound", ...) whose text is exactly `text`.
    int Count(const std::string& kind, const std::string& text) const {
        return static_cast<int>(
            std::count_if(trace.begin(), trace.end(), [&](const std::string& l) {
                const auto space = l.find(' ');
                return l.substr(space + 1) == kind + " " + text;
            }));
    }
    /// Number of trace lines that contain `part`.
    int CountContaining(const std::string& part) const {
        return static_cast<int>(
            std::count_if(trace.begin(), trace.end(),
                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    /// Live objects named `name`.
    int ObjectsNamed(const std::string& name) const {
        const std::vector<host::Object*> all = engine.Objects();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const host::Object* o) {
            return o->name == name && !o->IsDestroyRequested();
        }));
    }
};

}  // namespace arena_test
