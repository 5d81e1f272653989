// Reads every #include of every file under src/ and refuses those its layer may not use.
// Tests and benchmarks are not read: they drive the whole game across its layers on purpose.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layering/layers.hpp"

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;  ///< path under src/
    int line = 0;      ///< 1-based
    std::string header;
    bool angled = false;
};

// The header and its bracket of an `#include` line ("  # include <SDL.h>"), or nothing.
std::optional<std::pair<std::string, bool>> IncludeOf(std::string_view line) {
    const auto skipBlanks = [&line] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
    };
    skipBlanks();
    if (!line.starts_with('#')) {
        return std::nullopt;
    }
    line.remove_prefix(1);
    skipBlanks();
    if (!line.starts_with("include")) {
        return std::nullopt;
    }
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line.front() != '<' && line.front() != '"')) {
        return std::nullopt;
    }
    const bool angled = line.front() == '<';
    const auto end = line.find(angled ? '>' : '"', 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{std::string(line.substr(1, end - 1)), angled};
}

// A file's path as includes spell it: a public header under a folder's include/
// ("input/include/input/gesture.hpp") is "input/gesture.hpp".
std::string SpeltPath(const std::string& path) {
    const auto include = path.find("/include/");
    return include == std::string::npos ? path : path.substr(include + 9);
}

// Every include line of every C++ file under `root`, with its file and line.
std::vector<Include> ReadIncludes(const fs::path& root) {
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            if (const auto inc = IncludeOf(text)) {
                out.push_back({SpeltPath(fs::relative(entry.path(), root).generic_string()), number,
                               inc->first, inc->second});
            }
        }
    }
    return out;
}

// "file:line: includes X: why", one per breach.
std::vector<std::string> Breaches(const std::vector<Include>& includes) {
    std::vector<std::string> out;
    for (const Include& inc : includes) {
        const std::string room = layering::RoomOf(inc.file);
        const std::string spelt = inc.angled ? "<" + inc.header + ">" : "\"" + inc.header + "\"";
        if (room.empty()) {
            out.push_back("src/" + inc.file + ":" + std::to_string(inc.line) +
                          ": its folder is not in the layer table; add it to kGameFolders in "
                          "tests/layering/layers.hpp (a game folder) or give it a room there");
            continue;
        }
        const auto why =
            layering::Refusal(room, layering::TargetOf(inc.header, inc.angled), inc.header);
        if (why) {
            out.push_back("src/" + inc.file + ":" + std::to_string(inc.line) + ": " + room +
                          " includes " + spelt + ": " + *why);
        }
    }
    return out;
}

TEST(Layering, EveryIncludeUnderSrcIsOneItsLayerMayUse) {
    const std::vector<Include> includes = ReadIncludes(fs::path(CC_SOURCE_DIR) / "src");
    // Every room must have been read, or a wrong path would make this test pass on nothing.
    std::map<std::string, int> perRoom;
    for (const Include& inc : includes) {
        ++perRoom[layering::RoomOf(inc.file)];
    }
    for (const char* room : {"host/core", "host/scene", "host/physics", "host/render", "host/ui",
                             "host/media", "backends/replay", "backends/sdl", "assets", "app"}) {
        EXPECT_GT(perRoom[room], 0) << "no include read in src/" << room;
    }
    for (std::string_view folder : layering::kGameFolders) {
        EXPECT_GT(perRoom[std::string(folder)], 0) << "no include read in src/" << folder;
    }
    for (const std::string& breach : Breaches(includes)) {
        ADD_FAILURE() << breach;
    }
}

// The table itself, on the breaches the layers exist to refuse and on uses they allow.
TEST(Layering, TableRefusesWhatEachLayerMayNotUse) {
    struct Case {
        const char* file;
        const char* header;
        bool angled;
        bool allowed;
    };
    const Case cases[] = {
        {"elements/recipe.cpp", "host/core/engine.hpp", false, true},
        {"elements/recipe.cpp", "outcome/manager_score.hpp", false, true},
        {"elements/recipe.cpp", "SDL.h", true, false},
        {"elements/recipe.cpp", "box2d/box2d.h", true, false},
        {"input/gesture.cpp", "nlohmann/json.hpp", true, false},
        {"outcome/manager_score.cpp", "backends/replay/trace_writer.hpp", false, false},
        {"frontend/startup.cpp", "app/game_types.hpp", false, false},
        {"paths/path.cpp", "assets/catalogue.hpp", false, false},
        {"paths/path.cpp", "host/core/object_assembly.hpp", false, false},
        {"host/scene/scene_loader.cpp", "host/core/object_assembly.hpp", false, true},
        {"host/core/engine.cpp", "host/scene/scene_loader.hpp", false, true},
        {"host/core/engine.cpp", "host/physics/physics_world.hpp", false, false},
        {"host/core/engine.cpp", "host/ui/button.hpp", false, false},
        {"host/core/object.cpp", "box2d/box2d.h", true, false},
        {"host/physics/rigid_body_2d.cpp", "box2d/box2d.h", true, true},
        {"host/render/camera.cpp", "box2d/box2d.h", true, false},
        {"host/ui/ui_controls.cpp", "nlohmann/json.hpp", true, false},
        {"host/scene/field_codec.cpp", "nlohmann/json.hpp", true, true},
        {"host/render/camera.cpp", "shared/recipe.hpp", false, false},
        {"host/media/media_players.cpp", "assets/catalogue.hpp", false, false},
        {"host/register_host.cpp", "host/ui/button.hpp", false, true},
        {"assets/music.cpp", "backends/sdl/sdl_audio.hpp", false, false},
        {"assets/music.cpp", "host/core/vec.hpp", false, true},
        {"backends/replay/input_script.cpp", "nlohmann/json.hpp", true, true},
        {"backends/replay/input_script.cpp", "SDL.h", true, false},
        {"backends/replay/script_player.cpp", "shared/recipe.hpp", false, false},
        {"backends/sdl/window.cpp", "SDL.h", true, true},
        {"backends/sdl/window.cpp", "backends/replay/input_script.hpp", false, true},
        {"backends/sdl/window.cpp", "tournament/player.hpp", false, false},
        {"backends/sdl/sprite_textures.cpp", "assets/catalogue.hpp", false, false},
        {"app/main.cpp", "backends/sdl/window.hpp", false, true},
        {"elements/recipe.cpp", "vector", true, true},
        {"elements/recipe.cpp", "no_such_room/x.hpp", false, false},
    };
    for (const Case& c : cases) {
        const auto why = layering::Refusal(layering::RoomOf(c.file),
                                           layering::TargetOf(c.header, c.angled), c.header);
        EXPECT_EQ(!why.has_value(), c.allowed)
            << c.file << " including " << c.header << (why ? ": " + *why : std::string());
    }
}

TEST(Layering, IncludeLinesAreReadInEverySpellingThePreprocessorTakes) {
    using Read = std::optional<std::pair<std::string, bool>>;
    EXPECT_EQ(IncludeOf("#include \"host/core/vec.hpp\""), (Read{{"host/core/vec.hpp", false}}));
    EXPECT_EQ(IncludeOf("  #  include <box2d/box2d.h>"), (Read{{"box2d/box2d.h", true}}));
    EXPECT_EQ(IncludeOf("\t#include<SDL.h> // window"), (Read{{"SDL.h", true}}));
    EXPECT_EQ(IncludeOf("// #include <SDL.h>"), Read{});
    EXPECT_EQ(IncludeOf("#pragma once"), Read{});
    EXPECT_EQ(IncludeOf("#include MACRO"), Read{});
}

TEST(Layering, AFolderOutsideTheTableIsNamedWithWhereToAddIt) {
    EXPECT_EQ(layering::RoomOf("league/standings.cpp"), "");
    const auto breaches = Breaches({{"league/standings.cpp", 3, "host/core/engine.hpp", false}});
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_NE(breaches[0].find("src/league/standings.cpp:3"), std::string::npos) << breaches[0];
    EXPECT_NE(breaches[0].find("kGameFolders"), std::string::npos) << breaches[0];
}

}  // namespace
