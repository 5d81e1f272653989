#pragma once
// Every type a scene file can name: the engine's own and the game's.

namespace host {
class TypeRegistry;
}

namespace app {

/// Adds every engine and game type to `types` (tests add their own probes after).
void RegisterGameTypes(host::TypeRegistry& types);
/// The registry of engine and game types, built once on first use.
const host::TypeRegistry& GameTypes();

}  // namespace app
