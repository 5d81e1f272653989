#pragma once
// Every type a scene file can name: the engine's own and the game's.

namespace host {
class TypeRegistry;
}

namespace app {

/// The registry of engine and game types, built once on first use.
const host::TypeRegistry& GameTypes();

}  // namespace app
