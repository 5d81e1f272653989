#pragma once
// The scene-file descriptions of this folder's component types.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds every component, record and enum type of the hud folder to `types`.
void RegisterHudTypes(host::TypeRegistry& types);

}  // namespace cauldron
