#pragma once
// Runs the game without a window as the command line asks.

#include <ostream>

#include "app/command_line.hpp"

namespace app {

/// Plays a headless run (trace to `out`, errors to `err`); returns the process exit code.
int RunHeadlessGame(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
