#pragma once
// Object paths as scene files and input scripts write them: names joined by '/' from a root
// object ("Canvas/PanelBalance/HealthSlider"), or one bare name. Also the one way messages quote
// a name or path that came from outside, so that no message grows with its input.

#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Why `path` is not a well-formed object path (an empty name before, between or after the
/// slashes); empty when it is.
std::string ObjectPathProblem(std::string_view path);
/// `text` in double quotes, its middle cut to keep it under `limit` characters.
std::string Quoted(std::string_view text, std::size_t limit = 60);
/// `text` cut in the middle to at most `limit` characters, for paths in messages.
std::string Shortened(std::string_view text, std::size_t limit = 100);
/// "a, b, c" for a message, ending "... and N more" once it passes about `limit` characters.
std::string NameList(const std::vector<std::string>& names, std::size_t limit = 100);

}  // namespace host
