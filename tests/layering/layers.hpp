#pragma once
// The layer table of the source tree: which room each file under src/ belongs to and which
// rooms and libraries its `#include` lines may name. The build links each room as its own
// library, but Debian puts SDL's, Box2D's and the JSON library's headers on the default
// include path, so only reading the includes can refuse a breach.

#include <optional>
#include <string>
#include <string_view>

namespace layering {

/// The game folders under src/: peers that meet only through their managers' `Instance`.
/// A new game folder is one more name here (and in CC_GAME_FOLDERS of the top CMakeLists).
inline constexpr std::string_view kGameFolders[] = {"shared",  "elements", "input",      "spawning",
                                                    "outcome", "hud",      "tournament", "frontend",
                                                    "paths",   "opponent"};

/// The room of a source file from its path under src/ ("host/core/engine.cpp" is in
/// "host/core", "shared/recipe.hpp" in "elements"); empty when the folder is not in the table.
std::string RoomOf(std::string_view pathUnderSrc);

/// What an include names: a room of ours (by the header's path, "host/ui/button.hpp" names
/// "host/ui"), one of the libraries ("SDL", "Box2D", "JSON", "zlib"), or nothing to check
/// (a standard header: empty).
std::string TargetOf(std::string_view included, bool angled);

/// Why `room` may not include something of `target`, or nothing when it may. `header` is the
/// included path, for the few headers kept to the engine's own rooms.
std::optional<std::string> Refusal(std::string_view room, std::string_view target,
                                   std::string_view header);

}  // namespace layering
