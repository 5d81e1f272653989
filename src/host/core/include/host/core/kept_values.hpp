#pragma once
// What the game keeps between runs (sound levels, the balance, a tournament in progress):
// named numbers and texts that game code reads when a scene starts and sets as they change.
// A backend attaches a `KeptStore` that loaded them and writes them back; without one
// (headless runs, screenshots, --no-save) nothing is read and every set is dropped, so those
// runs are pure functions of their seed and script. Keys are "section.name" ("sound.effects").

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace host {

/// A kept value: a number or a text.
using KeptValue = std::variant<double, std::string>;
/// Kept values by key, in key order.
using KeptMap = std::map<std::string, KeptValue>;

/// Where kept values live between runs; a backend implements it.
class KeptStore {
  public:
    virtual ~KeptStore() = default;
    /// Writes all of `values`, replacing what was kept (whole or not at all).
    virtual void Save(const KeptMap& values) = 0;
};

class KeptValues {
  public:
    /// Starts keeping: `loaded` are the values read at start, `store` (not owned, outlives
    /// this) is written when they change.
    void Attach(KeptStore& store, KeptMap loaded);
    /// True once a store is attached.
    bool Enabled() const { return store_ != nullptr; }

    /// The number kept under `key`; none when there is none, it is a text, or nothing is kept.
    std::optional<double> Number(const std::string& key) const;
    /// The text kept under `key`; none when there is none, it is a number, or nothing is kept.
    std::optional<std::string> Text(const std::string& key) const;
    /// Keeps `value` under `key` (written at the end of the frame); dropped when not enabled.
    void Set(const std::string& key, KeptValue value);
    /// Forgets every key that starts with `prefix` ("tournament.").
    void Erase(const std::string& prefix);
    /// Writes the values if they changed since the last write (the engine calls this at the
    /// end of every frame).
    void Flush();

  private:
    KeptStore* store_ = nullptr;
    KeptMap values_;
    bool changed_ = false;
};

}  // namespace host
