#pragma once
// The run options both the headless and the window run take from the command line, read once.

#include <optional>
#include <ostream>

#include "app/command_line.hpp"
#include "backends/replay/headless_runner.hpp"

namespace app {

/// The start scene, run length, trace and input script that `cl` asks for. A bad input script
/// is written to `err` as one "error: ..." line and gives no options (the run exits with
/// `backends::replay::kRunBadInput`).
std::optional<backends::replay::RunOptions> RunOptionsFrom(const CommandLine& cl,
                                                           std::ostream& err);

}  // namespace app
