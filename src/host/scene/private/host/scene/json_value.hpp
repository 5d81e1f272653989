#pragma once
// Inside the scene-file room only: the JSON behind a `SceneValue`.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/scene/scene_value.hpp"

namespace host {

struct FieldInfo;

/// One field of a component entry as building sets it, found and read once when the file is
/// checked.
struct FieldSetting {
    const FieldInfo* field = nullptr;       ///< the type's field of this key
    const nlohmann::json* value = nullptr;  ///< the key's value inside `FieldValues::value`
    std::string path;                       ///< "objects[3].components[1].minDistance"
    /// Gives an owner the value as read; null when building reads `value` again (it names
    /// objects, components or templates of the scene, which only the objects built can give).
    std::function<void(void* owner)> set;
};

/// A component entry's fields as the file gives them (its JSON object without "type").
class FieldValues {
  public:
    FieldValues() = default;
    FieldValues(const FieldValues&) = delete;  // `settings` point into `value`
    FieldValues& operator=(const FieldValues&) = delete;

    nlohmann::json value;                ///< an object: field name → value
    std::vector<FieldSetting> settings;  ///< one per key, in the order building sets them
};

namespace scene_json {

using nlohmann::json;

/// The handle field readers receive for `j`.
inline SceneValue Wrap(const json& j) {
    return SceneValue(&j);
}
/// The JSON value behind `v`.
inline const json& Open(SceneValue v) {
    return *static_cast<const json*>(v.Node());
}

}  // namespace scene_json

}  // namespace host
