#pragma once
// The scene-file descriptions of this folder's component, record and enum types.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds every component, record and enum type of the shared folder to `types`.
void RegisterSharedTypes(host::TypeRegistry& types);

}  // namespace cauldron
