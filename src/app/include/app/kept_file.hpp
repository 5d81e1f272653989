#pragma once
// The kept values (host::KeptValues) in a file: JSON with a format name and a version, read
// through the one file reader at start and written whole or not at all (a temporary file
// renamed over the old one). A damaged or foreign file is set aside beside it with one line
// and the game starts clean. On the desktop it is `$XDG_DATA_HOME/cauldron-clash/kept.json`
// (`~/.local/share/...` without XDG_DATA_HOME); in the browser the page keeps the file in the
// site's local storage across visits and hands it to the game before it starts.

#include <optional>
#include <ostream>
#include <string>

#include "host/core/kept_values.hpp"

namespace app {

/// The format name written into the file.
inline constexpr const char* kKeptFormat = "cauldron-clash kept state";
/// The version written into the file; a file of another version is set aside.
inline constexpr int kKeptVersion = 1;

/// The kept file's path on this machine; none when there is no place for it (no
/// XDG_DATA_HOME and no HOME).
std::optional<std::string> KeptFilePath();

class KeptFile : public host::KeptStore {
  public:
    /// The file at `path`; problems are written to `err`, one line each.
    KeptFile(std::string path, std::ostream& err) : path_(std::move(path)), err_(err) {}

    /// The values in the file: none when it does not exist; a damaged or foreign file is
    /// renamed to `<path>.damaged` with one line on `err` and nothing is read from it.
    host::KeptMap Load();
    /// Writes `values` to a temporary file beside the kept one and renames it over it; a
    /// failure leaves the old file as it was and writes one line (once per run).
    void Save(const host::KeptMap& values) override;

    /// The file's text for `values`.
    static std::string Serialize(const host::KeptMap& values);
    /// The values of the file text `text` (named `name` in messages); throws
    /// `std::runtime_error` with one line saying what is wrong.
    static host::KeptMap Parse(const std::string& text, const std::string& name);

  private:
    std::string path_;
    std::ostream& err_;
    bool saveFailed_ = false;
};

}  // namespace app
