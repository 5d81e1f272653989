// Reads every #include of every file under src/ and refuses those its layer may not use, in
// every spelling the preprocessor takes: angle or quote, with `.` and `..` folded, and quote
// includes that reach a file by a path relative to the including one. Tests and benchmarks
// are not read: they drive the whole game across its layers on purpose.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "layering/layers.hpp"

namespace {

namespace fs = std::filesystem;

// Checks the include lines of the source tree against the layer table and reports breaches as test
// failures. A line read from disk becomes a record of file, line number, header and bracket; the
// file is then turned into a room, the header into a target, and one shared table says why the
// pair is refused, if it is. Quote includes first pass a check on whether they name a file beside
// the including one. The other tests feed the same steps with fixed rows, so the line reader, the
// folding, the floor parser and the table are also tried apart from the real tree.
struct Include {
    std::string file;  ///< path under src/, as it lies ("input/include/input/gesture.hpp")
    int line = 0;      ///< 1-based
    std::string header;
    bool angled = false;
};

// Built on the first call and shared by the tests afterwards. The floors come from the
// CC_GAME_FLOORS macro, so the rules follow the build's own folder list.
const layering::Table& Floors() {
    static const layering::Table table(layering::ParseFloors(CC_GAME_FLOORS));
    return table;
}

// A file's path as includes spell it: a public header under a folder's include/
// ("input/include/input/gesture.hpp") is "input/gesture.hpp", and so is a private one under its
// private/ ("hud/private/hud/launch_hint.hpp" is "hud/launch_hint.hpp").
std::string SpeltPath(const std::string& path) {
    // The slash on either side means a folder must stand before the marker:
    // "host/core/include/host/core/vec.hpp" is cut to "host/core/vec.hpp". A source file such as
    // "input/gesture.cpp" has neither marker and comes back whole, which is already the form
    // RoomOf reads.
    for (const std::string_view under : {"/include/", "/private/"}) {
        if (const auto at = path.find(under); at != std::string::npos) {
            return path.substr(at + under.size());
        }
    }
    return path;
}

// The header and its bracket of an `#include` line ("  # include <SDL.h>"), or nothing.
std::optional<std::pair<std::string, bool>> IncludeOf(std::string_view line) {
    // Shrinks the captured view in place. It runs before the hash, after it and after the word,
    // since the preprocessor allows blanks in all three places.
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
    // Seven is the length of "include". What follows must open a bracket, so "#include_next" and a
    // macro name both end at the test below and yield nothing.
    line.remove_prefix(7);
    skipBlanks();
    if (line.empty() || (line.front() != '<' && line.front() != '"')) {
        return std::nullopt;
    }
    const bool angled = line.front() == '<';
    // The search starts at 1 to step over the opening bracket, which matters for quotes, where
    // both ends are the same character. In <SDL.h> the end is at 6, so the five characters from 1
    // are taken. Text after the closing bracket, such as a trailing comment, is ignored.
    const auto end = line.find(angled ? '>' : '"', 1);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return std::pair{std::string(line.substr(1, end - 1)), angled};
}

// Every include line of every C++ file under `root`, with its file and line.
std::vector<Include> ReadIncludes(const fs::path& root) {
    std::vector<Include> out;
    // The library leaves the order of files open, so callers must not rely on it; the lines of one
    // file stay in sequence. A root that does not exist makes the iterator throw instead of giving
    // an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            // Counted before the line is judged, so lines that hold no include still move the
            // number on.
            ++number;
            if (const auto inc = IncludeOf(text)) {
                // generic_string gives forward slashes on any platform, and SpeltPath and RoomOf
                // search for those.
                out.push_back({fs::relative(entry.path(), root).generic_string(), number,
                               inc->first, inc->second});
            }
        }
    }
    return out;
}

// "file:line: includes X: why", one per breach. `exists` tells whether a path under src/ is a
// file, for quote includes the preprocessor would find beside the including file.
template <class Exists>
std::vector<std::string> Breaches(const std::vector<Include>& includes, Exists exists) {
    std::vector<std::string> out;
    // An include yields at most one breach, because the first two findings end its turn. The
    // output keeps the order of the input, which the tests that index the result rely on.
    for (const Include& inc : includes) {
        const std::string where = "src/" + inc.file + ":" + std::to_string(inc.line) + ": ";
        const std::string room = Floors().RoomOf(SpeltPath(inc.file));
        const std::string spelt = inc.angled ? "<" + inc.header + ">" : "\"" + inc.header + "\"";
        // Without a room there are no rules to measure the include against, so this message
        // replaces the later checks.
        if (room.empty()) {
            out.push_back(where +
                          "its folder is not in the layer table; put a game folder on a floor "
                          "of CC_GAME_FLOORS in the top CMakeLists.txt, any other room in "
                          "tests/layering/layers.cpp");
            continue;
        }
        if (!inc.angled) {
            const std::string dir = fs::path(inc.file).parent_path().generic_string();
            // From "input/include/input/multiple_touch.hpp", the header "gesture.hpp" folds to
            // "input/include/input/gesture.hpp", a real path under src/ and not the spelling an
            // include folder would give.
            const std::string beside = layering::Fold(dir + "/" + inc.header);
            // A path that climbs out of src/ is not looked up. It falls through to the table,
            // where its leading ".." makes the target "?", and that is refused for any room, app
            // included.
            if (!beside.starts_with("..") && exists(beside)) {
                // The preprocessor takes this file before any include folder, so the build's
                // walls do not hold for it.
                out.push_back(where + room + " includes " + spelt +
                              ": a path relative to the including file passes every wall; "
                              "spell it from its folder's include/ (\"" +
                              SpeltPath(beside) + "\")");
                continue;
            }
        }
        // Refusal compares the header with exact paths, so it must be folded first:
        // "./host/core/object_assembly.hpp" would not match the engine-only list as written.
        const std::string header = layering::Fold(inc.header);
        const auto why = Floors().Refusal(room, Floors().TargetOf(header, inc.angled), header);
        if (why) {
            out.push_back(where + room + " includes " + spelt + ": " + *why);
        }
    }
    return out;
}

const fs::path kSrc = fs::path(CC_SOURCE_DIR) / "src";

// A path that does not exist gives false, and so does one that names a folder.
bool ExistsUnderSrc(const std::string& path) {
    return fs::is_regular_file(kSrc / path);
}

TEST(Layering, EveryIncludeUnderSrcIsOneItsLayerMayUse) {
    const std::vector<Include> includes = ReadIncludes(kSrc);
    // Every room must have been read, or a wrong path would make this test pass on nothing.
    std::map<std::string, int> perRoom;
    for (const Include& inc : includes) {
        // Files outside the table gather under the empty key. The loop below does not look at it,
        // but Breaches names those files one by one.
        ++perRoom[Floors().RoomOf(SpeltPath(inc.file))];
    }
    for (const std::string& room : Floors().Rooms()) {
        EXPECT_GT(perRoom[room], 0) << "no include read in src/" << room;
    }
    for (const std::string& breach : Breaches(includes, ExistsUnderSrc)) {
        // Non-fatal on purpose of the loop: one run lists all the breaches instead of stopping at
        // the first.
        ADD_FAILURE() << breach;
    }
}

TEST(Layering, EveryFolderUnderSrcIsARoomAndTheMapNamesIt) {
    std::ifstream in(fs::path(CC_SOURCE_DIR) / "docs" / "architecture.md");
    std::stringstream map;
    map << in.rdbuf();
    // A file that cannot be opened leaves the stream empty. Stopping here avoids one misleading
    // failure per room from the search below.
    ASSERT_FALSE(map.str().empty()) << "docs/architecture.md is missing";
    for (const std::string& room : Floors().Rooms()) {
        EXPECT_TRUE(fs::is_directory(kSrc / room)) << "the layer table names src/" << room;
        // The search includes the backticks and the closing slash, so a mention of `host/core/`
        // does not count as naming `host/`.
        EXPECT_NE(map.str().find("`" + room + "/`"), std::string::npos)
            << "docs/architecture.md does not name `" << room << "/`";
    }
    for (const auto& entry : fs::directory_iterator(kSrc)) {
        if (entry.is_directory()) {
            const std::string top = entry.path().filename().string();
            // These two hold rooms one level down. RoomOf gives nothing for a file directly in
            // backends/, so that folder would fail without the exemption.
            const bool parent = top == "host" || top == "backends";
            // The file name is made up: RoomOf needs a slash after the folder and returns nothing
            // for a bare name.
            EXPECT_TRUE(parent || !Floors().RoomOf(top + "/x.hpp").empty())
                << "src/" << top << "/ is in no room of the layer table";
        }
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
    // None of these files has to exist, as the loop asks the table alone. Rows on game folders
    // depend on the floors the build passes in: they expect outcome and shared below elements,
    // opponent level with elements, input level with outcome, and frontend below tournament.
    // Moving one of these folders to another floor means revising its rows.
    const Case cases[] = {
        {"elements/manager_recipe.cpp", "host/core/engine.hpp", false, true},
        {"elements/manager_recipe.cpp", "outcome/manager_score.hpp", false, true},
        {"elements/manager_recipe.cpp", "shared/element_registry.hpp", false, true},
        {"elements/manager_recipe.cpp", "opponent/planner.hpp", false, false},  // same floor
        {"input/gesture.cpp", "elements/manager_recipe.hpp", false, false},     // a floor up
        {"input/gesture.cpp", "outcome/manager_score.hpp", false, false},       // same floor
        {"shared/element_controller.cpp", "input/multiple_touch.hpp", false, false},
        {"frontend/startup.cpp", "tournament/player.hpp", false, false},
        {"tournament/player.cpp", "frontend/manager_panels.hpp", false, true},
        {"elements/recipe.cpp", "SDL.h", true, false},
        {"elements/recipe.cpp", "box2d/box2d.h", true, false},
        {"input/gesture.cpp", "nlohmann/json.hpp", true, false},
        {"input/gesture.cpp", "backends/sdl/window.hpp", true, false},
        {"input/gesture.cpp", "assets/catalogue.hpp", true, false},
        {"input/gesture.cpp", "app/game_types.hpp", true, false},
        {"input/gesture.cpp", "emscripten.h", true, false},
        {"input/gesture.cpp", "GL/gl.h", true, false},
        {"input/gesture.cpp", "unistd.h", true, false},
        {"input/gesture.cpp", "input/../outcome/manager_score.hpp", false, false},
        {"input/gesture.cpp", "./host/core/object_assembly.hpp", false, false},
        {"input/gesture.cpp", "../backends/sdl/window.hpp", false, false},
        {"input/gesture.cpp", "host/./core/vec.hpp", false, true},
        {"outcome/manager_score.cpp", "backends/replay/trace_writer.hpp", false, false},
        {"frontend/startup.cpp", "app/game_types.hpp", false, false},
        {"paths/path.cpp", "assets/catalogue.hpp", false, false},
        {"paths/path.cpp", "host/core/object_assembly.hpp", false, false},
        {"host/scene/scene_loader.cpp", "host/core/object_assembly.hpp", false, true},
        {"host/core/engine.cpp", "host/scene/scene_loader.hpp", false, true},
        {"host/core/engine.cpp", "host/physics/physics_world.hpp", false, false},
        {"host/core/engine.cpp", "host/ui/button.hpp", false, false},
        {"host/core/type_name.cpp", "cxxabi.h", true, true},
        {"host/core/object.cpp", "box2d/box2d.h", true, false},
        {"host/physics/rigid_body_2d.cpp", "box2d/box2d.h", true, true},
        {"host/render/camera.cpp", "box2d/box2d.h", true, false},
        {"host/ui/ui_controls.cpp", "nlohmann/json.hpp", true, false},
        {"host/scene/field_codec.cpp", "nlohmann/json.hpp", true, true},
        {"host/render/camera.cpp", "elements/recipe.hpp", false, false},
        {"host/media/media_players.cpp", "assets/catalogue.hpp", false, false},
        {"host/register_host.cpp", "host/ui/button.hpp", false, true},
        {"assets/music.cpp", "backends/sdl/sdl_audio.hpp", false, false},
        {"assets/music.cpp", "host/core/vec.hpp", false, true},
        {"backends/replay/input_script.cpp", "nlohmann/json.hpp", true, true},
        {"backends/replay/input_script.cpp", "SDL.h", true, false},
        {"backends/replay/script_player.cpp", "elements/recipe.hpp", false, false},
        {"backends/sdl/window.cpp", "SDL.h", true, true},
        {"backends/sdl/window.cpp", "emscripten.h", true, true},
        {"backends/sdl/window.cpp", "backends/replay/input_script.hpp", false, true},
        {"backends/sdl/window.cpp", "tournament/player.hpp", false, false},
        {"backends/sdl/sprite_textures.cpp", "assets/catalogue.hpp", false, false},
        {"app/main.cpp", "backends/sdl/window.hpp", false, true},
        {"app/main.cpp", "../../tests/support/scenario.hpp", false, false},
        {"elements/recipe.cpp", "vector", true, true},
        {"elements/recipe.cpp", "no_such_room/x.hpp", false, false},
        {"elements/recipe.cpp", "no_such_library.h", true, false},
    };
    for (const Case& c : cases) {
        const std::string header = layering::Fold(c.header);
        const auto why =
            Floors().Refusal(Floors().RoomOf(c.file), Floors().TargetOf(header, c.angled), header);
        // Fails in both directions, on a refusal of an allowed row and on a pass of a forbidden
        // one. The reason is printed when there is one.
        EXPECT_EQ(!why.has_value(), c.allowed)
            << c.file << " including " << c.header << (why ? ": " + *why : std::string());
    }
}

TEST(Layering, AQuoteIncludeBesideTheIncludingFileIsRefusedWhateverItNames) {
    // "gesture.hpp" from src/input/include/input/multiple_touch.hpp is found beside it, and
    // "../../../outcome/include/outcome/manager_score.hpp" from src/input/gesture.cpp climbs
    // to a folder the input floor may not see: neither passes through an include folder.
    const auto exists = [](const std::string& path) {
        return path == "input/include/input/gesture.hpp" ||
               path == "outcome/include/outcome/manager_score.hpp";
    };
    // The third record is the control: beside its file it would be "input/input/gesture.hpp",
    // which `exists` denies, so it goes on to the table and passes as an include within its own
    // room.
    const std::vector<Include> includes = {
        {"input/include/input/multiple_touch.hpp", 4, "gesture.hpp", false},
        {"input/gesture.cpp", 7, "../outcome/include/outcome/manager_score.hpp", false},
        {"input/gesture.cpp", 8, "input/gesture.hpp", false},
    };
    const auto breaches = Breaches(includes, exists);
    // Fatal, because the lines below index the result.
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_NE(breaches[0].find("src/input/include/input/multiple_touch.hpp:4"), std::string::npos)
        << breaches[0];
    EXPECT_NE(breaches[0].find("\"input/gesture.hpp\""), std::string::npos) << breaches[0];
    EXPECT_NE(breaches[1].find("\"outcome/manager_score.hpp\""), std::string::npos) << breaches[1];
}

TEST(Layering, PathsFoldAndFloorsParseAsThePreprocessorAndTheBuildReadThem) {
    EXPECT_EQ(layering::Fold("host/./ui/../core/vec.hpp"), "host/core/vec.hpp");
    EXPECT_EQ(layering::Fold("./a//b/"), "a/b");
    // The first ".." has nothing to remove and stays, "x" is removed by the second, and the third
    // finds just a ".." before it and stays too.
    EXPECT_EQ(layering::Fold("../x/../../y.hpp"), "../../y.hpp");
    // The double blank and the trailing bar check that empty names and empty floors are dropped.
    EXPECT_EQ(layering::ParseFloors("shared paths|input  spawning|"),
              (std::vector<std::vector<std::string>>{{"shared", "paths"}, {"input", "spawning"}}));
    const layering::Table table(layering::ParseFloors(CC_GAME_FLOORS));
    EXPECT_GE(table.GameFolders().size(), 2u) << "the build handed no floors: " << CC_GAME_FLOORS;
}

TEST(Layering, IncludeLinesAreReadInEverySpellingThePreprocessorTakes) {
    using Read = std::optional<std::pair<std::string, bool>>;
    EXPECT_EQ(IncludeOf("#include \"host/core/vec.hpp\""), (Read{{"host/core/vec.hpp", false}}));
    EXPECT_EQ(IncludeOf("  #  include <box2d/box2d.h>"), (Read{{"box2d/box2d.h", true}}));
    EXPECT_EQ(IncludeOf("\t#include<SDL.h> // window"), (Read{{"SDL.h", true}}));
    // The first character after blanks is a slash, not a hash, so a commented-out include is not
    // read.
    EXPECT_EQ(IncludeOf("// #include <SDL.h>"), Read{});
    EXPECT_EQ(IncludeOf("#pragma once"), Read{});
    EXPECT_EQ(IncludeOf("#include MACRO"), Read{});
}

TEST(Layering, AFolderOutsideTheTableIsNamedWithWhereToAddIt) {
    EXPECT_EQ(Floors().RoomOf("league/standings.cpp"), "");
    // The lambda is not reached: the missing room ends the check before any file is looked up. The
    // test needs "league" to stay off the floors.
    const auto breaches = Breaches({{"league/standings.cpp", 3, "host/core/engine.hpp", false}},
                                   [](const std::string&) { return false; });
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_NE(breaches[0].find("src/league/standings.cpp:3"), std::string::npos) << breaches[0];
    EXPECT_NE(breaches[0].find("CC_GAME_FLOORS"), std::string::npos) << breaches[0];
}

}  // namespace
