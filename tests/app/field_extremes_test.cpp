// Every number field of every component in the shipped scenes, set in turn to extreme values
// (1e300, -1, 0, too large for a double, the float limits, a value that rounds to 0), must give
// a scene that is refused with a `SceneError` (exit 2) or one that loads and plays (exit 0);
// nothing else: no abort inside the physics, no sanitizer report, no other exception. The
// cases come from the field descriptions, so a new field is covered without an edit here.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_config.hpp"
#include "app/game_types.hpp"
#include "host/core/engine.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"
#include "host/scene/type_registry.hpp"

namespace {

using nlohmann::json;

// Written into the scene text in place of the marker (JSON cannot hold what 1e999 becomes).
const char* const kExtremes[] = {"1e300",         "-1",    "0", "1e999", "-1e999", "3.4028235e38",
                                 "-3.4028235e38", "1e-300"};
const std::string kMarker = "\"@extreme@\"";
// Enough frames for Start, physics steps with contacts, spawns and the first routines.
constexpr int kFrames = 30;

/// Where one number goes: a JSON pointer into the scene and the name of the case.
struct Slot {
    json::json_pointer at;
    std::string what;
    bool pair = false;   ///< a vector or list: written as [v, v]
    bool whole = false;  ///< takes whole numbers only
};

bool HoldsNumbers(host::FieldInfo::Shape s) {
    return s == host::FieldInfo::Shape::Number || s == host::FieldInfo::Shape::Whole;
}

/// Every number slot of every component in `doc`, given or left at its default.
std::vector<Slot> NumberSlots(const json& doc) {
    const host::TypeRegistry& types = app::GameTypes();
    std::vector<Slot> slots;
    std::vector<std::pair<json::json_pointer, const json*>> objects;
    for (std::size_t i = 0; i < doc["objects"].size(); ++i) {
        objects.emplace_back(json::json_pointer("/objects/" + std::to_string(i)),
                             &doc["objects"][i]);
    }
    if (doc.contains("templates")) {
        for (const auto& [name, t] : doc["templates"].items()) {
            objects.emplace_back(json::json_pointer("/templates/" + name), &t);
        }
    }
    while (!objects.empty()) {
        const auto [at, object] = objects.back();
        objects.pop_back();
        if (object->contains("children")) {
            for (std::size_t i = 0; i < (*object)["children"].size(); ++i) {
                objects.emplace_back(at / "children" / i, &(*object)["children"][i]);
            }
        }
        if (!object->contains("components")) {
            continue;
        }
        for (std::size_t c = 0; c < (*object)["components"].size(); ++c) {
            const json& entry = (*object)["components"][c];
            const std::string typeName = entry.value("type", "");
            const host::ComponentType* type = types.FindComponent(typeName);
            if (type == nullptr) {
                continue;
            }
            const json::json_pointer component = at / "components" / c;
            for (const host::FieldInfo& f : type->fields) {
                const std::string what = typeName + "." + f.name;
                if (HoldsNumbers(f.shape)) {
                    slots.push_back({component / f.name, what, false,
                                     f.shape == host::FieldInfo::Shape::Whole});
                } else if (f.shape == host::FieldInfo::Shape::Numbers) {
                    slots.push_back({component / f.name, what, true});
                } else if (f.shape == host::FieldInfo::Shape::Records && entry.contains(f.name) &&
                           entry[f.name].is_array() && !entry[f.name].empty()) {
                    // The first record of the list stands for all.
                    for (const host::FieldInfo& rf : types.FindRecord(f.record)->fields) {
                        if (HoldsNumbers(rf.shape) || rf.shape == host::FieldInfo::Shape::Numbers) {
                            slots.push_back({component / f.name / 0 / rf.name,
                                             what + "[0]." + rf.name,
                                             rf.shape == host::FieldInfo::Shape::Numbers,
                                             rf.shape == host::FieldInfo::Shape::Whole});
                        }
                    }
                }
            }
        }
    }
    return slots;
}

/// Loads `text` as the start scene and plays it; false when it was refused.
bool LoadsAndPlays(const std::string& text) {
    std::shared_ptr<const host::SceneSpec> scene;
    try {
        scene = host::ParseScene("extreme.json", text, app::GameTypes(), app::GameAssets());
    } catch (const host::SceneError&) {
        return false;
    }
    const host::EngineConfig config = app::GameConfig();
    host::Engine engine(config);
    host::BuildSceneObjects(engine, scene);
    for (int i = 0; i < kFrames; ++i) {
        engine.Step({});
    }
    return true;
}

class FieldExtremes : public ::testing::TestWithParam<int> {};

TEST_P(FieldExtremes, EveryNumberFieldAtEveryExtremeIsRefusedOrPlays) {
    const std::string file = app::BuildList()[static_cast<std::size_t>(GetParam())];
    json doc;
    std::ifstream(file) >> doc;
    const std::vector<Slot> slots = NumberSlots(doc);
    ASSERT_FALSE(slots.empty()) << file;
    int refused = 0;
    int played = 0;
    for (const Slot& slot : slots) {
        // The field may be absent (it has a default): it is added for the case, then removed.
        const bool given = doc.contains(slot.at);
        const json saved = given ? doc[slot.at] : json();
        doc[slot.at] = slot.pair ? json::array({"@extreme@", "@extreme@"}) : json("@extreme@");
        const std::string pattern = doc.dump();
        if (given) {
            doc[slot.at] = saved;
        } else {
            doc[slot.at.parent_pointer()].erase(slot.at.back());
        }
        bool zeroPlays = false;
        for (const char* value : kExtremes) {
            SCOPED_TRACE(slot.what + " = " + value);
            std::string text = pattern;
            for (auto at = text.find(kMarker); at != std::string::npos;
                 at = text.find(kMarker, at)) {
                text.replace(at, kMarker.size(), value);
            }
            try {
                const bool plays = LoadsAndPlays(text);
                (plays ? played : refused) += 1;
                // A value stored as 0 in a float is 0: taken exactly when 0 is.
                if (std::string(value) == "0") {
                    zeroPlays = plays;
                } else if (std::string(value) == "1e-300" && !slot.whole) {
                    EXPECT_EQ(plays, zeroPlays) << "1e-300 is stored as 0";
                }
            } catch (const std::exception& e) {
                ADD_FAILURE() << "neither refused nor played: " << e.what();
            }
        }
    }
    // Both outcomes occur: the ranges refuse the extremes but let 0 or -1 through where valid.
    EXPECT_GT(refused, 0);
    EXPECT_GT(played, 0);
    RecordProperty("cases", refused + played);
}

// The four scenes of the build list (menu, arena, winner, opening).
INSTANTIATE_TEST_SUITE_P(ShippedScenes, FieldExtremes, ::testing::Values(0, 1, 2, 3));

}  // namespace
