#pragma once
// Runs the balance lab as the command line asks.

#include <ostream>

#include "app/command_line.hpp"

namespace app {

/// Plays the lab's matches and writes the table (or JSON) to `out`, errors to `err`; returns
/// the process exit code (2 for a bad balance file, with nothing played).
int RunLabGame(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
