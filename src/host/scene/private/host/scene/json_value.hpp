#pragma once
// Inside the scene-file room only: the JSON behind a `SceneValue`.

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

#include "host/scene/scene_value.hpp"

namespace host {

/// A component entry's fields as the file gives them (its JSON object without "type").
class FieldValues {
  public:
    nlohmann::json value;  ///< an object: field name → value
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
