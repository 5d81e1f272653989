#pragma once
// The layer table of the source tree: which room each file under src/ belongs to and which
// rooms and libraries its `#include` lines may name. The build gives each room its own
// include folder, but a quote include can reach any file by a relative path and Debian puts
// SDL's, Box2D's and the JSON library's headers on the default include path, so only reading
// the includes refuses every breach.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

/// The game folders by floor, lowest first, from the build's table: floors split by '|',
/// folders by ' ' ("shared paths|input spawning"). Empty names are dropped.
std::vector<std::vector<std::string>> ParseFloors(std::string_view text);

class Table {
  public:
    /// A table whose game folders stand on `floors`, lowest first.
    explicit Table(std::vector<std::vector<std::string>> floors);

    /// Every room of the tree: the engine's, the backends', `assets`, `app` and each game
    /// folder, as paths under src/ ("host/core", "backends/sdl", "input").
    std::vector<std::string> Rooms() const;
    /// The game folders, lowest floor first.
    std::vector<std::string> GameFolders() const;
    /// The room of a path as includes spell it ("host/core/engine.hpp" is in "host/core",
    /// "elements/recipe.cpp" in "elements"); empty when its folder is in no room.
    std::string RoomOf(std::string_view spelt) const;
    /// What an include names after `..` and `.` are folded: a room of ours, a library
    /// ("SDL", "Box2D", "JSON", "zlib", "emscripten"), "std" (the C and C++ standard
    /// libraries), "system" (POSIX and the compiler's own), or "?" for a header of no known
    /// place (a path that climbs out of src/ included).
    std::string TargetOf(std::string_view header, bool angled) const;
    /// Why `room` may not include something of `target`, or nothing when it may. `header` is
    /// the folded path, for the few headers kept to the engine's own rooms.
    std::optional<std::string> Refusal(std::string_view room, std::string_view target,
                                       std::string_view header) const;

  private:
    int FloorOf(std::string_view room) const;  // -1 for a room that is no game folder

    std::vector<std::vector<std::string>> floors_;
};

/// `header` with `.` and `name/..` folded away ("host/./ui/../core/vec.hpp" is
/// "host/core/vec.hpp"); a path that climbs above its start keeps its leading "..".
std::string Fold(std::string_view header);

}  // namespace layering
