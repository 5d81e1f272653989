#pragma once
// The scene-file descriptions of this folder's component and record types.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds every component and record type of the spawning folder to `types`.
void RegisterSpawningTypes(host::TypeRegistry& types);

}  // namespace cauldron
