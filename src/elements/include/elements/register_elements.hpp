#pragma once
// The scene-file descriptions of this folder's component and record types.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds every component and record type of the elements folder to `types`.
void RegisterElementsTypes(host::TypeRegistry& types);

}  // namespace cauldron
