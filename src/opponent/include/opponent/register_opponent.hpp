#pragma once
// Registers the computer player's types: the record of who plays, the player itself, the
// menu's choice of opponent and the demo.

namespace host {
class TypeRegistry;
}

namespace cauldron {

/// Adds the opponent folder's enums and components to `types`.
void RegisterOpponentTypes(host::TypeRegistry& types);

}  // namespace cauldron
