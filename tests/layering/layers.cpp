/*
 * Decides whether a file in one room of the source tree may include a given header. The including
 * file's path is turned into a room by RoomOf, the header into a target by TargetOf, and Refusal
 * takes both and returns a reason or nothing. Game folders are ruled by their position in the
 * parsed floors, the other rooms by a fixed allowance row each. Room names are the key that ties
 * this together: the room lists, the rows and the result of RoomOf must spell a room alike.
 * Refusal expects a header that has already been through Fold.
 */
#include "layering/layers.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace layering {

namespace {

using namespace std::string_literals;

// "host" itself is left out, since it stands for the files directly in that folder; IsEngine and
// Rooms add it. A new engine room needs an entry here and a row in Allowances, or RoomOf will not
// know it or Refusal will find no rule for it.
constexpr std::array<std::string_view, 6> kEngineRooms = {
    "host/core", "host/scene", "host/physics", "host/render", "host/ui", "host/media"};

// RoomOf accepts a folder under backends/ when it is listed here, and Rooms reports the same list.
constexpr std::array<std::string_view, 2> kBackends = {"backends/replay", "backends/sdl"};

// The C++ standard library's headers, C's included in their <cxxx> and <xxx.h> forms.
constexpr std::string_view kStandardHeaders[] = {"algorithm",
                                                 "any",
                                                 "array",
                                                 "atomic",
                                                 "barrier",
                                                 "bit",
                                                 "bitset",
                                                 "cassert",
                                                 "cctype",
                                                 "cerrno",
                                                 "cfenv",
                                                 "cfloat",
                                                 "charconv",
                                                 "chrono",
                                                 "cinttypes",
                                                 "climits",
                                                 "clocale",
                                                 "cmath",
                                                 "codecvt",
                                                 "compare",
                                                 "complex",
                                                 "concepts",
                                                 "condition_variable",
                                                 "coroutine",
                                                 "csetjmp",
                                                 "csignal",
                                                 "cstdarg",
                                                 "cstddef",
                                                 "cstdint",
                                                 "cstdio",
                                                 "cstdlib",
                                                 "cstring",
                                                 "ctime",
                                                 "cuchar",
                                                 "cwchar",
                                                 "cwctype",
                                                 "deque",
                                                 "exception",
                                                 "execution",
                                                 "filesystem",
                                                 "format",
                                                 "forward_list",
                                                 "fstream",
                                                 "functional",
                                                 "future",
                                                 "initializer_list",
                                                 "iomanip",
                                                 "ios",
                                                 "iosfwd",
                                                 "iostream",
                                                 "istream",
                                                 "iterator",
                                                 "latch",
                                                 "limits",
                                                 "list",
                                                 "locale",
                                                 "map",
                                                 "memory",
                                                 "memory_resource",
                                                 "mutex",
                                                 "new",
                                                 "numbers",
                                                 "numeric",
                                                 "optional",
                                                 "ostream",
                                                 "queue",
                                                 "random",
                                                 "ranges",
                                                 "ratio",
                                                 "regex",
                                                 "scoped_allocator",
                                                 "semaphore",
                                                 "set",
                                                 "shared_mutex",
                                                 "source_location",
                                                 "span",
                                                 "sstream",
                                                 "stack",
                                                 "stdexcept",
                                                 "stop_token",
                                                 "streambuf",
                                                 "string",
                                                 "string_view",
                                                 "syncstream",
                                                 "system_error",
                                                 "thread",
                                                 "tuple",
                                                 "type_traits",
                                                 "typeindex",
                                                 "typeinfo",
                                                 "unordered_map",
                                                 "unordered_set",
                                                 "utility",
                                                 "valarray",
                                                 "variant",
                                                 "vector",
                                                 "version",
                                                 "assert.h",
                                                 "math.h",
                                                 "stdint.h",
                                                 "stddef.h"};

// Headers of the operating system and the compiler that are not the standard library: files,
// processes, the cores they may run on, memory maps, demangling.
constexpr std::string_view kSystemHeaders[] = {"unistd.h", "fcntl.h", "cxxabi.h", "errno.h",
                                               "sched.h"};

// Headers of the core that only the engine's own rooms may include: they let a room build
// objects in passes, which game code never needs.
constexpr std::array<std::string_view, 1> kEngineOnlyHeaders = {"host/core/object_assembly.hpp"};

// Exact match by linear search. It serves the fixed arrays, the rows' initializer lists and the
// floors' vectors of strings alike, as all their elements compare with a string_view.
template <class List>
bool Has(const List& list, std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

bool IsEngine(std::string_view room) {
    return room == "host" || Has(kEngineRooms, room);
}

// What each room outside the game folders may name besides itself.
struct Allowance {
    std::string_view room;
    // A view and not a container: the names live in a backing array that lasts as long as the
    // static table, because the rows are brace-initialised in place. The room's own name need not
    // be listed, since Refusal lets a room include itself before it reads the row.
    std::initializer_list<std::string_view> targets;
    std::string_view why;  // said when it names something else
};

// One row for each room that is no game folder: six engine rooms, "host", "assets", two backends
// and "app" make the eleven. The targets are compared with what TargetOf returns, so a library
// must be spelt as it is there ("JSON", not "nlohmann"). Leaving a name out of a row is what
// forbids it, as with "system" for host/physics.
const std::array<Allowance, 11>& Allowances() {
    static const std::array<Allowance, 11> table = {{
        {"host/core",
         {"host/scene", "std", "system"},
         "the core knows no other room (the scene files are its other half); give Component a "
         "hook or the engine a service interface instead"},
        {"host/scene",
         {"host/core", "std", "system", "JSON"},
         "the scene files use the core and the JSON library only"},
        {"host/physics",
         {"host/core", "host/scene", "std", "Box2D"},
         "an engine room uses only the core and the scene files (and its own library); move "
         "shared code into the core"},
        {"host/render",
         {"host/core", "host/scene", "std"},
         "an engine room uses only the core and the scene files; move shared code into the "
         "core"},
        {"host/ui",
         {"host/core", "host/scene", "std"},
         "an engine room uses only the core and the scene files; move shared code into the "
         "core"},
        {"host/media",
         {"host/core", "host/scene", "std"},
         "an engine room uses only the core and the scene files; move shared code into the "
         "core"},
        {"host",
         {"host/core", "host/scene", "host/physics", "host/render", "host/ui", "host/media", "std"},
         "the engine's registration names only engine types"},
        {"assets",
         {"host/core", "host/scene", "std"},
         "the assets are drawn with the engine's core types only; backends and the app use "
         "them, not the other way round"},
        {"backends/replay",
         {"host", "host/core", "host/scene", "host/physics", "host/render", "host/ui", "host/media",
          "std", "system", "JSON"},
         "the replay backend drives the engine only; it knows no game, asset, window or app "
         "header"},
        {"backends/sdl",
         {"host", "host/core", "host/scene", "host/physics", "host/render", "host/ui", "host/media",
          "backends/replay", "std", "system", "SDL", "zlib", "emscripten"},
         "the SDL backend draws and plays what the engine's AssetProvider hands it; it knows no "
         "game, asset or app header"},
        {"app", {}, ""},  // the app joins everything
    }};
    return table;
}

}  // namespace

std::vector<std::vector<std::string>> ParseFloors(std::string_view text) {
    // Starts with one open floor, so that the first name has somewhere to go before any bar is
    // read.
    std::vector<std::vector<std::string>> floors(1);
    std::string name;
    // Closes the name being read. Doing nothing on an empty name is what lets repeated separators
    // pass, and the exchange leaves `name` empty for the next one.
    const auto endName = [&] {
        if (!name.empty()) {
            floors.back().push_back(std::exchange(name, {}));
        }
    };
    for (const char c : text) {
        if (c == '|') {
            endName();
            // The name must be closed before this line, or the last folder of a floor would land
            // on the floor above it.
            floors.emplace_back();
        } else if (c == ' ' || c == '\t' || c == ';') {
            endName();
        } else {
            name += c;
        }
    }
    // The text need not end in a separator, so the last name is still open here.
    endName();
    // A trailing or doubled bar opens a floor that gets no folder. Empty text ends with no floors
    // at all, and each folder is then unknown to FloorOf.
    std::erase_if(floors, [](const auto& floor) { return floor.empty(); });
    return floors;
}

// The order of the outer vector is the rule itself: a folder's index is its floor number, and a
// lower index may be used by a higher one.
Table::Table(std::vector<std::vector<std::string>> floors) : floors_(std::move(floors)) {}

std::vector<std::string> Table::GameFolders() const {
    std::vector<std::string> out;
    for (const auto& floor : floors_) {
        out.insert(out.end(), floor.begin(), floor.end());
    }
    return out;
}

// The list the tests walk to check the tree and its map. It must agree with RoomOf: a room named
// here that RoomOf does not return would seem to have no includes.
std::vector<std::string> Table::Rooms() const {
    std::vector<std::string> out = {"host"};
    out.insert(out.end(), kEngineRooms.begin(), kEngineRooms.end());
    out.insert(out.end(), kBackends.begin(), kBackends.end());
    out.emplace_back("assets");
    out.emplace_back("app");
    const std::vector<std::string> game = GameFolders();
    out.insert(out.end(), game.begin(), game.end());
    return out;
}

// The result is an index into the floors, 0 for the lowest. Refusal relies on -1 both to tell that
// a room is no game folder and to sort out targets that are none.
int Table::FloorOf(std::string_view room) const {
    for (std::size_t i = 0; i < floors_.size(); ++i) {
        if (Has(floors_[i], room)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Splits at slashes and keeps a stack of the parts that remain. For "host/./ui/../core/vec.hpp" it
// pushes "host", skips ".", pushes "ui", removes it at "..", then pushes "core" and "vec.hpp". It
// works on the text alone and does not touch the disk.
std::string Fold(std::string_view header) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= header.size()) {
        // At the last part find gives npos, which min turns into the end of the text. `at` then
        // becomes one more than the size and ends the loop; for an empty header that happens after
        // one empty part.
        const std::size_t slash = std::min(header.find('/', at), header.size());
        const std::string_view part = header.substr(at, slash - at);
        if (part == "..") {
            // A ".." may remove a named part but not another "..", or "../../y.hpp" would fold to
            // "y.hpp" and look like a path inside src/.
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else {
                parts.emplace_back("..");
            }
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        at = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts) {
        out += (out.empty() ? "" : "/") + part;
    }
    return out;
}

// Serves both sides of an include, the including file and the header, and expects a path with no
// include/ or private/ folder in it. Depth below the room does not matter: "elements/a/b.hpp" is
// in "elements".
std::string Table::RoomOf(std::string_view path) const {
    const auto first = path.find('/');
    // A file directly under src/ belongs to no room.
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
        // Under these two parents the room is two names long: "host/core/engine.hpp" gives
        // "host/core".
        const std::string room = std::string(top) + "/" + std::string(rest.substr(0, second));
        // The condition is the whole of the two lookups, as the conditional operator binds last.
        // An unlisted folder such as "host/other" has no room instead of counting as "host".
        return IsEngine(room) || Has(kBackends, room) ? room : "";
    }
    if (FloorOf(top) >= 0 || top == "assets" || top == "app") {
        return std::string(top);
    }
    return {};
}

std::string Table::TargetOf(std::string_view header, bool angled) const {
    const std::string folded = Fold(header);
    if (folded.starts_with("..")) {
        return "?";
    }
    // Rooms are tried before the bracket is looked at, so writing <backends/sdl/window.hpp> with
    // angles does not hide a header of ours behind the library names.
    if (const std::string room = RoomOf(folded); !room.empty()) {
        return room;
    }
    // Libraries are recognised in angles alone. A quoted "SDL.h" or "vector" therefore ends as "?"
    // and is refused for any room.
    if (!angled) {
        return "?";
    }
    // Needs the exact name. A standard header missing from the list falls through to "?", and
    // adding it to the list is what admits it.
    if (Has(kStandardHeaders, folded)) {
        return "std";
    }
    if (Has(kSystemHeaders, folded) || folded.starts_with("sys/")) {
        return "system";
    }
    // A prefix, so that "SDL.h", "SDL_image.h" and "SDL2/SDL.h" all count as the one library.
    if (folded.starts_with("SDL")) {
        return "SDL";
    }
    if (folded.starts_with("box2d/")) {
        return "Box2D";
    }
    if (folded.starts_with("nlohmann/")) {
        return "JSON";
    }
    if (folded == "zlib.h") {
        return "zlib";
    }
    if (folded.starts_with("emscripten")) {
        return "emscripten";
    }
    return "?";
}

// The order of the checks carries meaning: the first that applies decides, and the later ones rely
// on what the earlier ones have ruled out.
std::optional<std::string> Table::Refusal(std::string_view room, std::string_view target,
                                          std::string_view header) const {
    // First, so that a room's own headers pass before any rule is read. It also means that two
    // different folders are left when floors are compared below.
    if (target == room) {
        return std::nullopt;
    }
    // Ahead of the allowance rows, because the row for app admits whatever reaches it; an unknown
    // header is refused there too.
    if (target == "?") {
        return "it names no header of a room, library or the standard; includes of ours are "
               "spelt from a folder's include/ (\"host/core/object.hpp\"), a new library is "
               "added to the layer table (tests/layering/layers.cpp)"s;
    }
    // Must come before the floor rule, which admits engine targets as a whole. For "paths" and
    // "host/core/object_assembly.hpp" the target is "host/core", and the next check would let it
    // through.
    if (Has(kEngineOnlyHeaders, header) && !IsEngine(room)) {
        return "this header is for the engine's own rooms; game code uses "
               "Object::AddComponent and Engine::CreateObject"s;
    }
    // Taken by game folders alone; each path inside returns, so they do not reach the allowance
    // rows.
    if (const int floor = FloorOf(room); floor >= 0) {
        if (target == "std" || IsEngine(target)) {
            return std::nullopt;
        }
        // -1 for a library, a backend, the assets or the app. The comparisons below all miss that
        // value, which leaves it to the last message of this block.
        const int other = FloorOf(target);
        // Strictly lower: with "shared paths|input spawning", input is on floor 1 and may use
        // paths on floor 0, while paths may not use input.
        if (other >= 0 && other < floor) {
            return std::nullopt;
        }
        if (other == floor) {
            return "folders of one floor do not see each other; move what both need to a floor "
                   "below (the floors are CC_GAME_FLOORS of the top CMakeLists.txt)"s;
        }
        if (other > floor) {
            return "a floor never sees the floors above it; give the floor below an interface "
                   "the upper one implements (as ContactRules), or move the type down"s;
        }
        return "game folders use the engine and the floors below them only, never a library, "
               "a backend, the assets or the app; ask the engine for what you need"s;
    }
    for (const Allowance& a : Allowances()) {
        if (a.room == room) {
            // The row for app lists no targets, so the room is named here; a lookup in its empty
            // list would refuse everything.
            if (room == "app" || Has(a.targets, target)) {
                return std::nullopt;
            }
            return std::string(a.why);
        }
    }
    // Reached when the room is empty or has neither a floor nor a row.
    return "its folder is not in the layer table: a game folder goes on a floor of "
           "CC_GAME_FLOORS (top CMakeLists.txt), any other room into tests/layering/layers.cpp"s;
}

}  // namespace layering
