#pragma once
// Registers the engine's own component types (physics, rendering, UI, audio, video).

namespace host {

class TypeRegistry;

/// Adds every host component type and enum to `types`.
void RegisterHostTypes(TypeRegistry& types);
/// A registry of the host types alone, built once on first use (engine tests, benchmarks).
const TypeRegistry& HostTypes();

}  // namespace host
