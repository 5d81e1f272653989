#pragma once
// Reading a whole text file that came from outside (a scene file, an input script): only a
// regular file up to a fixed size is read, so a directory, a device or a huge file gets a clear
// error instead of an empty run or a read that never ends.

#include <cstddef>
#include <string>

namespace host {

/// Largest file read, in bytes (64 MB).
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

/// Reads the file at `path` into `text`. Returns why it cannot be read (it is missing, not a
/// regular file, larger than `kMaxTextFileBytes`), or an empty string on success.
std::string ReadTextFile(const std::string& path, std::string& text);

}  // namespace host
