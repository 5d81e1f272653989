#pragma once
// Registers the engine's own component types (physics, rendering, UI, audio, video).

namespace host {

class TypeRegistry;

/// Adds every host component type and enum to `types`.
void RegisterHostTypes(TypeRegistry& types);

}  // namespace host
