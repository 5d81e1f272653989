// A broken arena scene file is refused at load with the place and the cause, and nothing of
// it is built: the arena's references are checked before a match can trip over them.

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/scene/scene_error.hpp"
#include "support/arena_run.hpp"

namespace {

using nlohmann::json;

// Returns a reference into the scene passed in, so erasing or assigning through it edits that
// document. An object that has the name but lacks the type does not end the search.
json& ComponentOf(json& scene, const std::string& object, const std::string& type) {
    for (json& o : scene["objects"]) {
        if (o["name"] == object) {
            for (json& c : o["components"]) {
                if (c["type"] == type) {
                    return c;
                }
            }
        }
    }
    // Thrown outside the test's try block, so a fixture that lost the object or component fails
    // the test instead of skipping the case.
    throw std::runtime_error("no " + type + " on " + object);
}

TEST(ArenaSceneErrors, ABrokenReferenceOrValueIsRefusedAtLoad) {
    const struct {
        const char* what;
        const char* object;
        const char* type;
        const char* field;
        json value;  // null removes the field
        // Text the error must contain: the field's name when its value is missing or of the wrong
        // type, as with "minDistance" for "fast", but the unknown name for a dangling reference,
        // as with "BarrierP3".
        const char* mentions;
    } cases[] = {
        {"no element template", "ElementSpawner", "ElementSpawner", "element", nullptr, "element"},
        {"a template that does not exist", "ElementSpawner", "ElementSpawner", "bubbles", "Foam",
         "Foam"},
        {"a barrier that does not exist", "ManagerColliders", "ManagerColliders", "barrierLeft",
         "BarrierP3", "BarrierP3"},
        {"a health sprite that does not exist", "ManagerScore", "ManagerScore", "images",
         json::array({"health_0", "health_11"}), "health_11"},
        {"a grab radius that is not a number", "Main Camera", "MultipleTouch", "minDistance",
         "fast", "minDistance"},
        {"a clip that does not exist", "ManagerAudio", "ManagerAudio", "SoundEffectList",
         json::array({"Splat", "Splash"}), "Splash"},
        {"a balance value missing", "Container", "ContainerBalance", "Health", nullptr, "Health"},
    };
    json base;
    std::ifstream(arena_test::TestScene("fixture.json")) >> base;
    const std::string file = ::testing::TempDir() + "broken_arena.json";
    for (const auto& c : cases) {
        // A fresh copy for each case, so that the file holds one defect and not those of earlier
        // cases too.
        json scene = base;
        json& component = ComponentOf(scene, c.object, c.type);
        if (c.value.is_null()) {
            component.erase(c.field);
        } else {
            component[c.field] = c.value;
        }
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the engine reads it.
        std::ofstream(file) << scene.dump(2);
        host::Engine engine(arena_test::GameConfig(1));
        try {
            engine.LoadSceneFileNow(file);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const host::SceneError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.mentions), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find("broken_arena.json"), std::string::npos) << message;
        }
        // The engine is declared outside the try block, so what a refused load left behind can
        // still be counted here.
        EXPECT_TRUE(engine.Objects().empty()) << c.what;
    }
}

}  // namespace
