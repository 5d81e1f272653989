#pragma once
// Reading a whole text file that came from outside (a scene file, an input script, the balance
// lab's settings, stored state): only a regular file up to a fixed size is read, so a
// directory, a device, a pipe or a huge file gets one clear line instead of an empty run, a
// read that never ends or a run out of memory. JSON files go through `ReadJsonFile`
// (json_text.hpp), which reads them with this.

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

/// Largest file read, in bytes (64 MB).
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

/// Reads the file at `path` into `text`. Returns why it cannot be read, as one line
/// "cannot read <path>: <reason>" (no such file, permission denied, a directory, not a regular
/// file, larger than 64 MB, a read error), or an empty string on success. `hint` ("check the
/// --input path") ends the line when the file cannot be opened at all.
std::string ReadTextFile(const std::string& path, std::string& text, std::string_view hint = {});

}  // namespace host
