#pragma once
// Stopping a run cleanly when it is asked to: SIGINT (Ctrl-C) and SIGTERM (a kill, a CI
// timeout) set a flag instead of killing the process, and the runs look at it between frames
// (or matches), so that what they have written so far is flushed whole and their exit code says
// they were cut short.

namespace backends::replay {

/// From now on SIGINT and SIGTERM ask for a stop instead of ending the process at once; a
/// second signal of either kind ends it at once, for a run that does not look.
void CatchStopSignals();
/// The signal that asked for a stop (SIGINT or SIGTERM), or 0 when none came.
int StopSignal();
/// Forgets a signal that came (for a process that runs more than one run, such as a test).
void ClearStopSignal();
/// "SIGINT", "SIGTERM", or "a signal".
const char* StopSignalName(int signal);
/// The exit code of a run cut short by `signal`: 128 + its number, as a shell reports a process
/// the signal killed (130 for SIGINT, 143 for SIGTERM).
int StoppedExitCode(int signal);

}  // namespace backends::replay
