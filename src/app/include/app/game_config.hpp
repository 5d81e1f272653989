#pragma once
// The engine set-up of the real game: every type, the asset catalogue and the list of scenes.
// The headless runner, the window, the balance lab, the tests and the benchmarks all start
// from it, so that none of them plays a game the others do not.

#include <cstdint>

#include "host/core/engine.hpp"

namespace app {

/// The real build list, every game type, the asset catalogue and `seed`; a caller changes only
/// what it needs (the lab its parsed arena, a test its own types).
host::EngineConfig GameConfig(std::uint64_t seed = 1);

}  // namespace app
