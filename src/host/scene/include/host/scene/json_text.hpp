#pragma once
// The one way outside text becomes JSON: scene files, the balance lab's settings file, stored
// state and anything read later reach the JSON library only through here. Before the library
// sees the text, nesting is bounded (nothing that walks the value afterwards, a copy, a dump or a
// message, can run out of stack) and a key given twice in one object is refused (the library
// would keep the last one silently). Every exception the library throws becomes one `JsonError`
// line. A new caller needs one line:
//
//     const nlohmann::json doc = host::ReadJsonFile(path, "check the --balance-file path");
//
// Messages read "<name>: <what>", e.g. `lab.json: malformed JSON: line 3, column 9: nested more
// than 100 levels deep` or `lab.json: line 2, column 5: "Health" is given twice in one object;
// give each key once`. Only backends and the app may include this: game code never sees JSON.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace host {

/// Text that cannot be used as JSON; the message is one line naming the file and the place.
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Deepest nesting of lists and objects a document may use unless its reader asks for less.
inline constexpr int kMaxJsonNesting = 100;

/// Parses `text` as one JSON document; `name` (a file name) starts messages. Refuses nesting
/// deeper than `maxNesting` and duplicate keys before building anything; a UTF-8 byte-order mark
/// at the start is skipped. Throws `JsonError`.
nlohmann::json ParseJson(std::string_view text, const std::string& name,
                         int maxNesting = kMaxJsonNesting);
/// Reads `path` with `ReadTextFile` (regular files up to 64 MB only) and parses it as `ParseJson`
/// does, naming `path` in messages; `hint` ends a message about a file that cannot be opened
/// ("check the --balance-file path"), or is empty. Throws `JsonError`.
nlohmann::json ReadJsonFile(const std::string& path, std::string_view hint = {},
                            int maxNesting = kMaxJsonNesting);
/// `j` in compact JSON for a message, cut to at most `limit` characters (ending in "..." when
/// cut), however large or deep the value is.
std::string ShortJson(const nlohmann::json& j, std::size_t limit = 60);
/// The JSON library's message of `e` without its bracketed id, cut to a readable length.
std::string JsonLibraryMessage(const std::exception& e);

}  // namespace host
