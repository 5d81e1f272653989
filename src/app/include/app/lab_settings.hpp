#pragma once
// The balance settings the lab compares: each names some of the balance record's eight values;
// the rest keep the arena scene's own. They come from the command line (`Health=8,MaxElements=30`)
// or from a small JSON file (`{"settings": [{"name": "long", "Health": 10}, ...]}`).

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace cauldron {
class ContainerBalance;
}

namespace app {

/// A bad balance setting; the message names where (argument or file and JSON path) and what.
class LabSettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// One number of the arena scene, by path: "Object/Child/Component.field" (as "Main
/// Camera/MultipleTouch.launchSpeedFactor"), with the value the lab plays it at.
struct FieldSet {
    std::string path;    ///< the object's path, '/', the component type, '.', the field
    double value = 0.0;  ///< checked against the field's range when the arena is made
};

/// One balance setting: a name and the balance values it changes.
struct BalanceSetting {
    std::string name;                            ///< shown in the table
    std::map<std::string, std::int32_t> values;  ///< balance field name → value
    std::vector<FieldSet> fields;                ///< other numbers of the arena, by path
};

/// Sets the values `setting` names on the balance record `b`.
void ApplyBalance(const BalanceSetting& setting, cauldron::ContainerBalance& b);
/// Most settings one lab compares: a table a person can read.
inline constexpr std::size_t kMaxLabSettings = 100;
/// Most matches one lab plays, over all settings (about a day of one core's time at the
/// longest matches).
inline constexpr long long kMaxLabMatches = 1000000;

/// The balance fields a setting may name, in the record's order.
const std::vector<std::string>& BalanceFieldNames();
/// Parses "Field=Value,Field=Value" (an empty text is the default balance); a field with a
/// '/' is a path (`FieldSet`); `where` starts error messages. Throws `LabSettingsError`.
BalanceSetting ParseBalancePairs(const std::string& pairs, const std::string& where);
/// Parses "Object/Component.field=Value" (`--set`); `where` starts error messages. Throws
/// `LabSettingsError`.
FieldSet ParseFieldSet(const std::string& text, const std::string& where);
/// Parses a settings file's text; `name` (the file) starts error messages. Throws
/// `LabSettingsError`.
std::vector<BalanceSetting> ParseBalanceFile(const std::string& text, const std::string& name);
/// Reads and parses a settings file. Throws `LabSettingsError`.
std::vector<BalanceSetting> LoadBalanceFile(const std::string& path);

}  // namespace app
