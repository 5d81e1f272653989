/*
 * Adds up the time spent in each frame phase and prints it as a table. A Scope reads the clock in
 * Begin and End and passes the difference to Add, while CountFrame supplies the frame count for
 * the total row.
 */
#include "host/core/frame_timer.hpp"

#include <cstdio>

namespace host {

void FrameTimer::Add(Phase phase, std::int64_t nanoseconds, bool countCall) {
    totals_[Index(phase)] += nanoseconds;
    // Without countCall the time still joins the phase's total, but the per-call average is not
    // diluted by another call.
    if (countCall) {
        ++calls_[Index(phase)];
    }
}

void FrameTimer::CountFrame() {
    if (enabled_) {
        ++frames_;
    }
}

std::string_view FrameTimer::Name(Phase phase) {
    switch (phase) {
        case Phase::Input:
            return "input";
        case Phase::Physics:
            return "physics";
        case Phase::Contacts:
            return "contacts";
        case Phase::Start:
            return "start";
        case Phase::Update:
            return "update";
        case Phase::Routines:
            return "routines";
        case Phase::EndOfFrame:
            return "end of frame";
        case Phase::Draw:
            return "draw";
    }
    return "?";
}

std::string FrameTimer::Report() const {
    std::int64_t sum = 0;
    for (const std::int64_t t : totals_) {
        sum += t;
    }
    std::string out = "frame times over " + std::to_string(frames_) + " frames\n";
    char line[128];
    std::snprintf(line, sizeof line, "  %-13s %9s %12s %11s %7s\n", "phase", "calls", "us/call",
                  "ms", "share");
    out += line;
    const auto row = [&](std::string_view name, long calls, std::int64_t total) {
        const double ms = static_cast<double>(total) / 1e6;
        // Totals are nanoseconds: 3,000,000 over 2 calls gives 3.000 ms and 1500.000 us/call. Zero
        // calls or a zero sum print 0 instead of dividing by zero.
        const double perCall = calls > 0 ? static_cast<double>(total) / 1e3 / calls : 0.0;
        const double share = sum > 0 ? 100.0 * static_cast<double>(total) / sum : 0.0;
        // The explicit length is needed because a string_view need not end in a null character.
        std::snprintf(line, sizeof line, "  %-13.*s %9ld %12.3f %11.3f %6.1f%%\n",
                      static_cast<int>(name.size()), name.data(), calls, perCall, ms, share);
        out += line;
    };
    for (int i = 0; i < kPhaseCount; ++i) {
        const auto phase = static_cast<Phase>(i);
        row(Name(phase), Calls(phase), Total(phase));
    }
    // Frames stand in for calls here, so us/call is the average measured time per frame.
    row("total", frames_, sum);
    return out;
}

void FrameTimer::Scope::Begin() {
    start_ = std::chrono::steady_clock::now();
}

void FrameTimer::Scope::End() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    timer_->Add(phase_, std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count(),
                countCall_);
}

}  // namespace host
