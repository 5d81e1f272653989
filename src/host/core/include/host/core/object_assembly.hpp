#pragma once
// For the engine rooms that assemble objects from parts in passes (the scene loader attaches
// every component, sets the fields from the file, then wakes them all). Game code adds
// components with `Object::AddComponent`, which wakes each at once; the layering test keeps
// this header out of the game folders.

namespace host {

class Component;

/// Runs `Awake` of `component`, writing an exception to the debug log instead of passing it on.
void RunAwake(Component& component);

}  // namespace host
