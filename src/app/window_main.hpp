#pragma once
// Runs the game in a window as the command line asks: played by hand, or for a fixed number of
// frames that end in a screenshot.

#include <ostream>

#include "app/command_line.hpp"

namespace app {

/// Exit code when no window can be opened.
inline constexpr int kExitNoWindow = 3;

/// Plays in a window (trace to `out`, errors to `err`); returns the process exit code.
int RunWindowGame(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
