#pragma once
// The scene-file descriptions of this folder's component and record types.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds every component and record type of the tournament folder to `types`.
void RegisterTournamentTypes(host::TypeRegistry& types);

}  // namespace cauldron
