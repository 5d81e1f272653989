// Timed routines: when a wait resumes with 1/60 s frames, that a routine dies with its owner or
// its scene, and that its parameters are its own copies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using host_test::Probe;
using Lines = std::vector<std::string>;

host::Routine WaitThenSay(host::Ref<Probe> probe, float seconds, std::string word) {
    co_await host::WaitSeconds(seconds);
    probe->Say(word);
}

host::Routine SayEachFrame(host::Ref<Probe> probe, int times) {
    for (int i = 0; i < times; ++i) {
        co_await host::NextFrame();
        probe->Say("tick");
    }
}

TEST(Routine, AWaitResumesAtTheFirstFrameItsTimeHasPassed) {
    struct Case {
        float seconds;
        long startFrame;
        long resumeFrame;
    };
    const Case cases[] = {
        {0.0f, 0, 1},          // a wait of 0 resumes in the next frame, never the same one
        {0.0f, 10, 11},        //
        {0.01f, 0, 1},         // less than a frame
        {1.0f / 60.0f, 5, 6},  // exactly one frame
        {0.02f, 0, 2},         // a bit more than one frame
        {0.1f, 3, 9},          //
        {0.5f, 10, 40},        //
        {1.0f, 0, 60},         //
        {4.0f, 7, 247},        // 240 frames of 1/60 s count as 4 seconds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s from frame " << c.startFrame);
        Harness h;
        host::Engine& e = h.engine();
        Probe& p = h.AddProbe("P");
        p.onUpdate = [&e, c](Probe& self) {
            if (e.Frame() == c.startFrame) {
                self.StartRoutine(WaitThenSay(host::Ref<Probe>(self), c.seconds, "resumed"));
            }
        };
        h.Run(static_cast<int>(c.resumeFrame) + 3);
        EXPECT_EQ(h.Matching("resumed"), (Lines{std::to_string(c.resumeFrame) + " P.resumed"}));
    }
}

TEST(Routine, NextFrameResumesOncePerFrameAndRoutinesRunInStartOrder) {
    Harness h;
    Probe& a = h.AddProbe("A");
    Probe& b = h.AddProbe("B");
    // B's routine is started first, so it resumes first although B updates later.
    b.StartRoutine(SayEachFrame(host::Ref<Probe>(b), 3));
    a.StartRoutine(SayEachFrame(host::Ref<Probe>(a), 2));
    h.Clear();
    h.Run(5);
    EXPECT_EQ(h.Matching("tick"),
              (Lines{"1 B.tick", "1 A.tick", "2 B.tick", "2 A.tick", "3 B.tick"}));
    // Every tick comes after the frame's updates.
    const Lines frame1 = h.InFrame(1);
    EXPECT_EQ(frame1, (Lines{"1 A.Update", "1 B.Update", "1 B.tick", "1 A.tick"}));
}

TEST(Routine, ARoutineNeverResumesOnceItsOwnerIsDestroyed) {
    Harness h;
    host::Engine& e = h.engine();
    Probe& owner = h.AddProbe("Owner");
    host::Object& part = e.CreateObject("Part", &owner.GetObject());
    Probe& partProbe = part.AddComponent<Probe>();
    owner.StartRoutine(WaitThenSay(host::Ref<Probe>(owner), 0.5f, "late"));
    partProbe.StartRoutine(SayEachFrame(host::Ref<Probe>(partProbe), 100));
    Probe& bystander = h.AddProbe("Bystander");
    bystander.StartRoutine(WaitThenSay(host::Ref<Probe>(bystander), 0.5f, "late"));
    h.Run(10);
    // Requested between frames 9 and 10: the owner (and its child) go at the end of frame 10;
    // a routine due in frame 10 still finds its object readable, and never runs after.
    e.Destroy(owner.GetObject());
    h.Clear();
    h.Run(60);
    EXPECT_EQ(h.Matching("late"), (Lines{"30 Bystander.late"}));
    EXPECT_EQ(h.Matching("Part.tick"), (Lines{"10 Part.tick"}));
}

TEST(Routine, ParametersAreCopiesThatOutliveTheCaller) {
    Harness h;
    Probe& p = h.AddProbe("P");
    {
        std::string word = "first";
        p.StartRoutine(WaitThenSay(host::Ref<Probe>(p), 0.1f, word));
        word = "changed";
        p.StartRoutine(WaitThenSay(host::Ref<Probe>(p), 0.1f, word + " then gone"));
    }
    h.Run(8);
    EXPECT_EQ(h.Matching("P.first"), (Lines{"6 P.first"}));
    EXPECT_EQ(h.Matching("P.changed then gone"), (Lines{"6 P.changed then gone"}));
}

TEST(Routine, ARoutineThatEndsBeforeItsFirstWaitRunsAtOnceAndIsGone) {
    Harness h;
    Probe& p = h.AddProbe("P");
    p.StartRoutine([](host::Ref<Probe> probe) -> host::Routine {
        probe->Say("at once");
        co_return;
    }(host::Ref<Probe>(p)));
    EXPECT_EQ(h.Matching("at once"), (Lines{"0 P.at once"}));
    h.Run(3);
    EXPECT_EQ(h.Matching("at once").size(), 1u);
}

}  // namespace
