#include "layering/layers.hpp"

#include <algorithm>
#include <array>

namespace layering {

namespace {

constexpr std::array<std::string_view, 6> kEngineRooms = {
    "host/core", "host/scene", "host/physics", "host/render", "host/ui", "host/media"};

bool IsGame(std::string_view room) {
    return std::find(std::begin(kGameFolders), std::end(kGameFolders), room) !=
           std::end(kGameFolders);
}

bool IsEngine(std::string_view room) {
    return room == "host" ||
           std::find(kEngineRooms.begin(), kEngineRooms.end(), room) != kEngineRooms.end();
}

// Headers of the core that only the engine's own rooms may include: they let a room build
// objects in passes, which game code never needs.
constexpr std::array<std::string_view, 1> kEngineOnlyHeaders = {"host/core/object_assembly.hpp"};

}  // namespace

std::string RoomOf(std::string_view path) {
    const auto first = path.find('/');
    if (first == std::string_view::npos) {
        return {};
    }
    const std::string_view top = path.substr(0, first);
    const std::string_view rest = path.substr(first + 1);
    if (top == "host" || top == "backends") {
        const auto second = rest.find('/');
        if (second == std::string_view::npos) {
            // Files directly in host/ register the whole engine; backends/ has none.
            return top == "host" ? "host" : "";
        }
        const std::string room = std::string(top) + "/" + std::string(rest.substr(0, second));
        const bool known = IsEngine(room) || room == "backends/replay" || room == "backends/sdl";
        return known ? room : "";
    }
    if (IsGame(top) || top == "assets" || top == "app") {
        return std::string(top);
    }
    return {};
}

std::string TargetOf(std::string_view included, bool angled) {
    if (angled) {
        if (included.starts_with("SDL")) {
            return "SDL";
        }
        if (included.starts_with("box2d/")) {
            return "Box2D";
        }
        if (included.starts_with("nlohmann/")) {
            return "JSON";
        }
        if (included == "zlib.h") {
            return "zlib";
        }
        return {};
    }
    const std::string room = RoomOf(included);
    return room.empty() ? std::string("?") : room;
}

std::optional<std::string> Refusal(std::string_view room, std::string_view target,
                                   std::string_view header) {
    using namespace std::string_literals;
    if (target.empty() || target == room) {
        return std::nullopt;
    }
    if (target == "?") {
        return "it names no header under src/; includes of ours are spelt from src/ "
               "(\"host/core/object.hpp\")"s;
    }
    const bool engineOnly = std::find(kEngineOnlyHeaders.begin(), kEngineOnlyHeaders.end(),
                                      header) != kEngineOnlyHeaders.end();
    if (engineOnly && !IsEngine(room)) {
        return "this header is for the engine's own rooms; game code uses "
               "Object::AddComponent and Engine::CreateObject"s;
    }
    if (IsEngine(room)) {
        if (room == "host/core") {
            // The engine loads scenes and copies templates, so the core and the scene files
            // are one pair; everything else in the engine is built on the core.
            if (target == "host/scene") {
                return std::nullopt;
            }
            return "the core knows no other room; give Component a hook or the engine a "
                   "service interface instead"s;
        }
        if (room == "host") {
            return IsEngine(target) ? std::nullopt
                                    : std::optional(
                                          "the engine's registration names only "
                                          "engine types"s);
        }
        if (target == "host/core" || target == "host/scene") {
            return std::nullopt;
        }
        if (room == "host/scene" && target == "JSON") {
            return std::nullopt;
        }
        if (room == "host/physics" && target == "Box2D") {
            return std::nullopt;
        }
        return "an engine room uses only the core and the scene files (and its own library); "
               "move shared code into the core"s;
    }
    if (IsGame(room)) {
        if (IsEngine(target) || IsGame(target)) {
            return std::nullopt;
        }
        return "game folders use the engine and each other's managers only, never a library, "
               "a backend, the assets or the app; ask the engine for what you need"s;
    }
    if (room == "assets") {
        if (IsEngine(target)) {
            return std::nullopt;
        }
        return "the assets are drawn with the engine's types only; backends and the app use "
               "them, not the other way round"s;
    }
    if (room == "backends/replay") {
        if (IsEngine(target) || target == "JSON") {
            return std::nullopt;
        }
        return "the replay backend drives the engine only; it knows no game, asset, window "
               "or app header"s;
    }
    if (room == "backends/sdl") {
        if (IsEngine(target) || target == "backends/replay" || target == "SDL" ||
            target == "zlib") {
            return std::nullopt;
        }
        return "the SDL backend draws and plays what the engine's AssetProvider hands it; it "
               "knows no game, asset or app header"s;
    }
    if (room == "app") {
        return std::nullopt;  // the app joins everything
    }
    return "its folder is not in the layer table (tests/layering/layers.cpp)"s;
}

}  // namespace layering
