#pragma once
// The arena a lab setting plays: the arena scene file with the setting's numbers written into
// it, parsed once before the first match, so that every match of the setting loads the same
// checked scene and a bad path or value stops the lab before anything is played.

#include <memory>
#include <vector>

#include "app/lab_settings.hpp"

namespace host {
struct SceneSpec;
}

namespace app {

/// Where the balance record sits in the arena scene: a balance field F is the path
/// "Container/ContainerBalance.F".
inline constexpr const char* kBalancePath = "Container/ContainerBalance.";

/// Every number `setting` changes, as paths: its balance values, its own paths, then `extra`
/// (the lab's `--set`s, which hold for every setting).
std::vector<FieldSet> FieldsOf(const BalanceSetting& setting, const std::vector<FieldSet>& extra);

/// The arena scene with `fields` written in, parsed and checked; `where` names the setting in
/// messages. Throws `LabSettingsError` naming the path when an object, component or number
/// field is not there or the value is out of the field's range.
std::shared_ptr<const host::SceneSpec> ArenaWith(const std::vector<FieldSet>& fields,
                                                 const std::string& where);

}  // namespace app
