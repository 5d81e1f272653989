#pragma once
// Test arenas as small overlays on the one base scene, tests/data/arena/fixture.json (the real
// arena's objects and templates with the timed spawner off and no start elements): a test
// names only what it changes, and the overlay is written out as a scene file of its own.

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

namespace arena_test {

/// An element lying in the arena from the start, made from the element template and listed in
/// the registry.
struct LyingElement {
    std::string name;    ///< object name
    std::string kind;    ///< element kind as scene files spell it ("fire", "death")
    double x = 0.0;      ///< world units
    double y = 0.0;      ///< world units
    double scale = 0.9;  ///< uniform local scale (double, so the file holds the decimal given)
    std::optional<std::array<double, 2>> velocity;  ///< world units per second, when moving
};

/// What one test's arena changes of the base scene.
struct ArenaOverlay {
    std::string name;                    ///< the written file: $CC_TEST_OUT/arena/<name>.json
    std::string comment;                 ///< what the arena is for, kept in the file
    std::vector<LyingElement> elements;  ///< placed and registered in this order
    std::optional<int> health;           ///< `Health` of the balance record, when changed
    /// Objects put first among the Canvas's children, in this order (a control the base lacks).
    nlohmann::json canvasFront = nlohmann::json::array();
};

/// The base scene with `overlay` applied, written to a file; returns its path.
inline std::string ArenaScene(const ArenaOverlay& overlay) {
    using nlohmann::json;
    const std::filesystem::path basePath =
        std::filesystem::path(CC_TEST_DATA) / "arena" / "fixture.json";
    json scene;
    std::ifstream(basePath) >> scene;
    if (!scene.is_object()) {
        throw std::runtime_error("cannot read the base arena " + basePath.string());
    }
    const auto component = [&scene](const std::string& object, const std::string& type) -> json& {
        for (json& o : scene["objects"]) {
            if (o["name"] == object) {
                for (json& c : o["components"]) {
                    if (c["type"] == type) {
                        return c;
                    }
                }
            }
        }
        throw std::runtime_error("the base arena has no " + type + " on \"" + object + "\"");
    };
    scene["comment"] = overlay.comment;
    json& registry = component("Main Camera", "ElementRegistry")["elements"];
    for (const LyingElement& e : overlay.elements) {
        std::string state = e.kind;
        state[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(state[0])));
        json object = scene["templates"]["Element"];
        object["name"] = e.name;
        object["position"] = {e.x, e.y};
        object["scale"] = {e.scale, e.scale, e.scale};
        for (json& c : object["components"]) {
            if (c["type"] == "SpriteRenderer") {
                c["sprite"] = "element_" + e.kind;
            } else if (c["type"] == "Animator") {
                c["defaultState"] = state;
            } else if (c["type"] == "ElementController") {
                c["_element"] = e.kind;
            } else if (c["type"] == "RigidBody2D" && e.velocity) {
                c["velocity"] = {(*e.velocity)[0], (*e.velocity)[1]};
            }
        }
        scene["objects"].push_back(object);
        registry.push_back(e.name);
    }
    json& canvas = [&scene]() -> json& {
        for (json& o : scene["objects"]) {
            if (o["name"] == "Canvas") {
                return o;
            }
        }
        throw std::runtime_error("the base arena has no \"Canvas\" object");
    }();
    canvas["children"].insert(canvas["children"].begin(), overlay.canvasFront.begin(),
                              overlay.canvasFront.end());
    if (overlay.health) {
        component("Container", "ContainerBalance")["Health"] = *overlay.health;
    }
    // Tests run in parallel and may write the same arena: each writes its own copy, then moves
    // it into place in one step, so no reader sees half a file.
    const std::filesystem::path dir = std::filesystem::path(CC_TEST_OUT) / "arena";
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / (overlay.name + ".json");
    const std::filesystem::path partial = dir / (overlay.name + "." + std::to_string(getpid()));
    std::ofstream(partial) << scene.dump(2) << "\n";
    std::filesystem::rename(partial, path);
    return path.string();
}

/// One craft: a fire element at (-3, 0) and a water element at (0, 0), listed in the registry
/// from the start; nothing else spawns.
inline std::string CraftArena() {
    return ArenaScene({"craft",
                       "Test arena for one craft: a fire element at (-3, 0) and a water element "
                       "at (0, 0), listed in the registry from the start; nothing else spawns.",
                       {{"Fire", "fire", -3.0, 0.0}, {"Water", "water", 0.0, 0.0}},
                       std::nullopt});
}

/// A short match: health 2 and two death elements lying at (3, 1.5) and (3, -1.5), in reach of
/// a player aiming at GoalP2.
inline std::string MatchArena() {
    return ArenaScene({"match",
                       "Test arena for a short match: health 2 and two death elements lying at "
                       "(3, 1.5) and (3, -1.5), in reach of a player aiming at GoalP2.",
                       {{"Death1", "death", 3.0, 1.5, 1.1}, {"Death2", "death", 3.0, -1.5, 1.1}},
                       2});
}

/// Touches on an ice wall: the craft arena's fire element at (-3, 0) and water element at
/// (0, 0), and an ice element at (5, -4.4) that drifts onto the bottom wall and freezes into a
/// wall there within the first frames.
inline std::string IceTouchArena() {
    return ArenaScene({"ice_touch",
                       "Test arena for touches on an ice wall: the craft arena's fire element at "
                       "(-3, 0) and water element at (0, 0), and an ice element at (5, -4.4) that "
                       "drifts onto the bottom wall and freezes into a wall there within the "
                       "first frames; nothing else spawns.",
                       {{"Fire", "fire", -3.0, 0.0},
                        {"Water", "water", 0.0, 0.0},
                        {"Ice", "ice", 5.0, -4.4, 0.9, std::array<double, 2>{0.0, -3.0}}},
                       std::nullopt});
}

/// A finger on the hold-to-leave button: the craft arena with the arena's button at the top
/// centre (screen 960, 1020; world y 4.35 to 5.25) and its water element lying under the
/// button's left half at (0, 4.5); the fire element stays at (-3, 0).
inline std::string QuitTouchArena() {
    ArenaOverlay overlay{"quit_touch",
                         "Test arena for a finger on the hold-to-leave button: the craft arena "
                         "with the button at the top centre (screen 960, 1020; world y 4.35 to "
                         "5.25) and its water element lying under the button's left half at (0, "
                         "4.5); the fire element stays at (-3, 0); nothing else spawns.",
                         {{"Fire", "fire", -3.0, 0.0}, {"Water", "water", 0.0, 4.5}},
                         std::nullopt};
    overlay.canvasFront.push_back(nlohmann::json::parse(R"({
        "name": "QuitButton", "position": [960, 1020],
        "components": [
            {"type": "UiRect", "size": [220, 90]},
            {"type": "Image", "sprite": "ui_button"},
            {"type": "QuitButton", "ProgressFill": "Canvas/QuitButton/Fill", "MaxSeconds": 2.0,
             "Progress": 0.0}],
        "children": [
            {"name": "Fill", "position": [0, 0], "components": [
                {"type": "UiRect", "size": [220, 90]},
                {"type": "Image", "sprite": "ui_button_pressed", "fillMethod": "horizontal",
                 "fillAmount": 0.0}]},
            {"name": "Text", "position": [0, 0], "components": [
                {"type": "UiRect", "size": [200, 70]},
                {"type": "TextLabel", "text": "Hold: menu", "fontSize": 30.0,
                 "color": [0.96, 0.96, 0.98, 1.0]}]}]})"));
    return ArenaScene(overlay);
}

}  // namespace arena_test
