// The frame timer: each engine phase is measured once per frame and only while the timer is on;
// time spent in a phase lands in that phase's row.

#include <gtest/gtest.h>

#include <chrono>

#include "host/core/frame_timer.hpp"
#include "support/engine_harness.hpp"

namespace {

using host::FrameTimer;
using host_test::Harness;
using Phase = FrameTimer::Phase;

constexpr Phase kEnginePhases[] = {Phase::Input,  Phase::Physics,  Phase::Contacts,  Phase::Start,
                                   Phase::Update, Phase::Routines, Phase::EndOfFrame};

/// Keeps the thread busy for `d` of wall time.
void Spin(std::chrono::microseconds d) {
    const auto until = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < until) {
    }
}

TEST(FrameTimer, CountsEachEnginePhaseOncePerFrameWhileOn) {
    Harness h;
    h.AddProbe("Busy").onUpdate = [](host_test::Probe&) { Spin(std::chrono::microseconds(500)); };
    FrameTimer& timer = h.engine().Timer();
    h.Run(3);  // off: nothing is counted
    EXPECT_EQ(timer.Frames(), 0);
    EXPECT_EQ(timer.Calls(Phase::Update), 0);

    timer.Enable(true);
    h.Run(10);
    timer.Enable(false);
    h.Run(2);
    EXPECT_EQ(timer.Frames(), 10);
    for (const Phase p : kEnginePhases) {
        EXPECT_EQ(timer.Calls(p), 10) << FrameTimer::Name(p);
    }
    EXPECT_EQ(timer.Calls(Phase::Draw), 0) << "the engine draws nothing; backends time it";
    // Ten frames each spin half a millisecond in Update, so at least 5 ms are Update's.
    EXPECT_GE(timer.Total(Phase::Update), 5'000'000);
    for (const Phase p : kEnginePhases) {
        if (p != Phase::Update) {
            EXPECT_LT(timer.Total(p), timer.Total(Phase::Update)) << FrameTimer::Name(p);
        }
    }
}

TEST(FrameTimer, ReportHasOneRowPerPhaseWithItsShare) {
    FrameTimer timer;
    timer.Enable(true);
    timer.Add(Phase::Physics, 3'000'000);
    timer.Add(Phase::Draw, 1'000'000);
    timer.Add(Phase::Input, 400'000, false);  // taken by the backend: part of the next call
    timer.Add(Phase::Input, 600'000);
    timer.CountFrame();
    const std::string report = timer.Report();
    EXPECT_EQ(report.rfind("frame times over 1 frames\n", 0), 0u) << report;
    EXPECT_NE(report.find("  input                 1     1000.000       1.000   20.0%\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  physics               1     3000.000       3.000   60.0%\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  draw                  1     1000.000       1.000   20.0%\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  end of frame          0        0.000       0.000    0.0%\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("  total                 1     5000.000       5.000  100.0%\n"),
              std::string::npos)
        << report;
}

}  // namespace
