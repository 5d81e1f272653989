#pragma once
// The engine set-up of the real game for in-process tests (the app's own), and the trace lines
// it writes.

#include <cstdint>
#include <string>
#include <vector>

#include "app/game_config.hpp"
#include "backends/replay/trace_writer.hpp"
#include "host/core/engine.hpp"

namespace test_support {

using app::GameConfig;

/// Collects `engine`'s trace into `lines` in the headless runner's "<frame> <kind> <text>" form.
inline void CollectTrace(host::Engine& engine, std::vector<std::string>& lines) {
    engine.SetTraceSink([&engine, &lines](host::TraceKind kind, std::string_view text) {
        lines.push_back(backends::replay::TraceLine(engine.Frame(), kind, text));
    });
}

}  // namespace test_support
