#pragma once
// The scene-file descriptions of this folder's component types.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds every component type of the online folder to `types`.
void RegisterOnlineTypes(host::TypeRegistry& types);

}  // namespace cauldron
