#pragma once
// Object paths as scene files and input scripts write them: names joined by '/' from a root
// object ("Canvas/PanelBalance/HealthSlider"), or one bare name. Also the one way messages quote
// a name or path that came from outside, so that no message grows with its input or carries
// bytes a terminal cannot show.

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Why `path` is not a well-formed object path (an empty name before, between or after the
/// slashes); empty when it is.
std::string ObjectPathProblem(std::string_view path);
/// `text` in double quotes, its middle cut to keep it under `limit` characters, as `Shortened`.
std::string Quoted(std::string_view text, std::size_t limit = 60);
/// `text` cut in the middle to at most `limit` bytes, for paths in messages; always one line of
/// valid UTF-8: a control character or a byte that is not UTF-8 shows as an escape ("\n",
/// "\x1B", "\xFF"), and no cut splits a character.
std::string Shortened(std::string_view text, std::size_t limit = 100);
/// `text` whole as one line of valid UTF-8, each control character and byte that is not UTF-8
/// shown as an escape, as `Shortened` does; for a message whose parts are bounded already.
std::string Printable(std::string_view text);
/// "a, b, c" for a message, ending "... and N more" once it passes about `limit` characters.
std::string NameList(const std::vector<std::string>& names, std::size_t limit = 100);

}  // namespace host
