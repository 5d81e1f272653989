#pragma once
// Reading a whole text file that came from outside (a scene file, an input script, the balance
// lab's settings, stored state): only a regular file up to a fixed size is read, so a
// directory, a device, a pipe or a huge file gets one clear line instead of an empty run, a
// read that never ends or a run out of memory. JSON files go through `ReadJsonFile`
// (json_text.hpp), which reads them with this. Files the program writes (screenshots, stored
// state) are written whole or not at all.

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

/// Why a file cannot be written at `path`, as one line "cannot write <path>: <reason>" (its
/// folder is missing or not writable, it is a directory), or empty when it can: tried by
/// creating and removing a file beside it, so that a run finds out before it starts rather
/// than after. Nothing at `path` changes.
std::string CheckWritable(const std::string& path);
/// Writes `bytes` as the whole file at `path`, whole or not at all: into a new file beside it,
/// flushed to the disk, then renamed over `path`, so that a full disk or a crash leaves the
/// earlier file as it was. Returns why it failed, as one line, or empty on success.
std::string WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace host
