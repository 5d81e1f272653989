#pragma once
// Runs the game in a window as the command line asks: played by hand, or for a fixed number of
// frames that end in a screenshot. On the desktop a plain loop drives the frames; in the
// browser its animation frames do, and the exit code reaches the page when the run ends.

#include <ostream>

#include "app/command_line.hpp"
#include "app/window_run.hpp"

namespace app {

/// Plays in a window (trace to `out`, errors to `err`); returns the process exit code. In the
/// browser it returns at once with the run handed to the page's frame loop.
int RunWindowGame(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
