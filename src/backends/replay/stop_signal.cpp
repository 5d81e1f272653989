#include "backends/replay/stop_signal.hpp"

#include <csignal>

namespace backends::replay {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void AskToStop(int signal) {
    if (g_stopSignal != 0) {
        // Asked twice: whoever sent it means it.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
#if defined(__EMSCRIPTEN__)
    // A page has no signals; closing the tab ends it.
#else
    struct sigaction action {};
    action.sa_handler = &AskToStop;
    sigemptyset(&action.sa_mask);
    // Reads and writes the run is waiting in go on rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

int StopSignal() {
    return static_cast<int>(g_stopSignal);
}

void ClearStopSignal() {
    g_stopSignal = 0;
}

const char* StopSignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        default:
            return "a signal";
    }
}

int StoppedExitCode(int signal) {
    return 128 + signal;
}

}  // namespace backends::replay
