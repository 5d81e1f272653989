#pragma once
// The engine set-up of the real game for in-process tests, and the trace lines it writes.

#include <cstdint>
#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "backends/replay/trace_writer.hpp"
#include "host/core/engine.hpp"

namespace test_support {

/// The real build list, every game type, the asset catalogue and `seed`.
inline host::EngineConfig GameConfig(std::uint64_t seed) {
    host::EngineConfig config;
    config.types = &app::GameTypes();
    config.assets = app::GameAssets();
    config.buildList = app::BuildList();
    config.seed = seed;
    return config;
}

/// Collects `engine`'s trace into `lines` in the headless runner's "<frame> <kind> <text>" form.
inline void CollectTrace(host::Engine& engine, std::vector<std::string>& lines) {
    engine.SetTraceSink([&engine, &lines](host::TraceKind kind, std::string_view text) {
        lines.push_back(backends::replay::TraceLine(engine.Frame(), kind, text));
    });
}

}  // namespace test_support
