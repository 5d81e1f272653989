// The frame loop: input, physics and contacts, Start, Update, routines, end-of-frame
// destructions, scene load — in that order; Start before the first Update of objects made in
// the middle of a frame; an exception ends only the callback that threw it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/scene/scene_spec.hpp"
#include "host/ui/button.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using host_test::Probe;
using Lines = std::vector<std::string>;

host::Routine SayNextFrame(host::Ref<Probe> probe) {
    co_await host::NextFrame();
    probe->Say("Routine");
}

/// A root object with a probe, a rigid body and a circle collider of radius 0.5.
host::Object& AddBody(Harness& h, const std::string& name, host::Vec3 at,
                      host::RigidBody2D::BodyType type) {
    host::Object& o = h.engine().CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<Probe>();
    auto& body = o.AddComponent<host::RigidBody2D>();
    body.SetBodyType(type);
    o.AddComponent<host::CircleCollider2D>();
    return o;
}

TEST(FrameOrder, OneFrameRunsEachStageInTheDocumentedOrder) {
    Harness h({(host_test::FixtureDir() / "next_scene.json").string()});
    host::Engine& e = h.engine();

    host::Object& buttonObject = e.CreateObject("Button");
    auto& button = buttonObject.AddComponent<host::Button>();
    button.onClick.AddListener(buttonObject, [&e] { e.Log().Log("Button.Click"); });
    Probe& doomed = h.AddProbe("Doomed");
    Probe& control = h.AddProbe("Control");
    const host::Ref<host::Object> doomedRef(doomed.GetObject());
    control.onUpdate = [&e, doomedRef](Probe& self) {
        if (e.Frame() == 0) {
            self.StartRoutine(SayNextFrame(host::Ref<Probe>(self)));
        } else if (e.Frame() == 1) {
            e.Destroy(*doomedRef);
            e.LoadScene(0);
        }
    };
    h.Run(1);

    // Made between frames: two overlapping bodies (they touch in the next step) and a probe
    // that has not started yet.
    AddBody(h, "A", {0.0f, 0.0f, 0.0f}, host::RigidBody2D::BodyType::Dynamic);
    AddBody(h, "B", {0.8f, 0.0f, 0.0f}, host::RigidBody2D::BodyType::Static);
    h.AddProbe("Fresh");
    for (const char* survivor : {"Button", "Control", "A", "B", "Fresh"}) {
        e.DontDestroyOnLoad(*e.Find(survivor));
    }
    h.Clear();

    host::FrameInput input;
    input.actions.push_back({host::UiAction::Kind::Click, host::Ref<host::Object>(buttonObject)});
    e.Step(std::move(input));

    const Lines contact = h.Matching(".Contact");
    ASSERT_EQ(contact.size(), 2u) << "one contact, to both sides";
    const Lines expected{
        "1 Button.Click",                                           // 1. input
        contact[0],           contact[1],                           // 2. physics and contacts
        "1 A.Start",          "1 B.Start",        "1 Fresh.Start",  // 3. Start, in creation order
        "1 Doomed.Update",    "1 Control.Update", "1 A.Update",     // 4. Update, in creation order
        "1 B.Update",         "1 Fresh.Update",                     //
        "1 Control.Routine",                                        // 5. routines
        "1 Doomed.Destroyed",                                       // 6. destructions,
        "1 scene 0",          "1 Next.Awake",                       //    then the scene load
    };
    EXPECT_EQ(h.lines, expected);
    EXPECT_TRUE((contact[0] == "1 A.Contact B" && contact[1] == "1 B.Contact A") ||
                (contact[0] == "1 B.Contact A" && contact[1] == "1 A.Contact B"))
        << contact[0] << " / " << contact[1];

    h.Clear();
    h.Run(1);
    EXPECT_EQ(h.Matching("Next."), (Lines{"2 Next.Start", "2 Next.Update"}));
}

TEST(FrameOrder, ObjectsMadeMidFrameStartBeforeTheirFirstUpdate) {
    Harness h;
    host::Engine& e = h.engine();
    const auto spec = e.ParseSceneFile((host_test::FixtureDir() / "spawns.json").string());
    const host::TemplateRef child{"Child", spec, &spec->templates.at("Child")};

    // One spawner copies the template in its Update, the other from a routine (after every
    // Update of the frame); both copies wake at once and start in the next frame.
    Probe& fromUpdate = h.AddProbe("FromUpdate");
    fromUpdate.onUpdate = [&e, child](Probe&) {
        if (e.Frame() == 1) {
            e.Instantiate(child, {1.0f, 2.0f, 0.0f}).name = "ChildOfUpdate";
        }
    };
    Probe& fromRoutine = h.AddProbe("FromRoutine");
    fromRoutine.StartRoutine([](host::Engine& engine, host::TemplateRef t) -> host::Routine {
        co_await host::NextFrame();
        engine.Instantiate(t, {0.0f, 0.0f, 0.0f}).name = "ChildOfRoutine";
    }(e, child));
    // A probe made after both spawners updates after them in the frame it was made.
    h.AddProbe("Later");
    h.Run(3);

    // In the frame they were made, the copies woke (inside Instantiate) but neither started
    // nor updated.
    EXPECT_EQ(h.InFrame(1), (Lines{"1 FromUpdate.Update", "1 Child.Awake", "1 FromRoutine.Update",
                                   "1 Later.Update", "1 Child.Awake"}));
    EXPECT_EQ(h.InFrame(2), (Lines{"2 Child.Start", "2 Child.Start", "2 FromUpdate.Update",
                                   "2 FromRoutine.Update", "2 Later.Update", "2 Child.Update",
                                   "2 Child.Update"}));
    ASSERT_NE(e.Find("ChildOfUpdate"), nullptr);
    EXPECT_EQ(e.Find("ChildOfUpdate")->Position(), (host::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_NE(e.Find("ChildOfRoutine"), nullptr);
}

host::Routine ThrowAfterAFrame() {
    co_await host::NextFrame();
    throw std::runtime_error("broken routine");
}

TEST(FrameOrder, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Harness h;
    host::Engine& e = h.engine();
    h.AddProbe("Before");
    host::Object& bad = e.CreateObject("Bad");
    bad.AddComponent<host_test::Thrower>().inStart = true;
    Probe& after = h.AddProbe("After");
    after.StartRoutine(ThrowAfterAFrame());
    after.StartRoutine(SayNextFrame(host::Ref<Probe>(after)));
    h.AddProbe("Last").onUpdate = [](Probe&) { throw std::runtime_error("broken hook"); };
    h.Clear();
    h.Run(2);

    const Lines expected{
        "0 Before.Start",
        "0 Error in Thrower.Start on Bad: broken start",
        "0 After.Start",
        "0 Last.Start",
        "0 Before.Update",
        "0 Error in Thrower.Update on Bad: broken update",
        "0 After.Update",
        "0 Last.Update",
        "0 Error in Probe.Update on Last: broken hook",
        "1 Before.Update",
        "1 Error in Thrower.Update on Bad: broken update",
        "1 After.Update",
        "1 Last.Update",
        "1 Error in Probe.Update on Last: broken hook",
        "1 Error in a routine of Probe on After: broken routine",
        "1 After.Routine",
    };
    EXPECT_EQ(h.lines, expected);
}

TEST(FrameOrder, AnErrorLineIsOneLineOfValidTextWhateverItQuotes) {
    // A name from a scene file may hold a line break (spelt "\n" in JSON) and a message may
    // quote bytes that are not UTF-8; neither may split the trace line or reach a terminal raw.
    Harness h;
    h.AddProbe("Two\nlines\x1B[31m").onUpdate = [](Probe&) {
        throw std::runtime_error("no element named \"\xFF\"");
    };
    h.Clear();
    h.Run(1);
    EXPECT_EQ(h.Matching("Error in"),
              (Lines{"0 Error in Probe.Update on Two\\nlines\\x1B[31m: no element named "
                     "\"\\xFF\""}));
}

TEST(FrameOrder, AnExceptionInAContactHandlerReachesTheOtherSideStill) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& a = AddBody(h, "A", {0.0f, 0.0f, 0.0f}, host::RigidBody2D::BodyType::Dynamic);
    AddBody(h, "B", {0.8f, 0.0f, 0.0f}, host::RigidBody2D::BodyType::Static);
    // A null handle followed in a contact handler throws; the contact still reaches B.
    struct Clumsy : host::Component {
        host::Ref<host::Object> nothing;
        void OnCollisionEnter2D(host::Object&) override { nothing->SetActive(false); }
    };
    a.AddComponent<Clumsy>();
    h.Clear();
    e.Step({});
    EXPECT_EQ(h.Matching(".Contact ").size(), 2u) << testing::PrintToString(h.lines);
    const Lines errors = h.Matching("Error in");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnCollisionEnter2D on A: a reference is empty or its object was "
                             "destroyed"),
              std::string::npos)
        << errors[0];
}

TEST(FrameOrder, AnIdleComponentIsSkippedAndComesBackInItsOwnPlace) {
    Harness h;
    h.AddProbe("A");
    Probe& b = h.AddProbe("B");
    Probe& c = h.AddProbe("C");
    h.Run(1);
    const auto updates = [&h](long frame) {
        Lines out;
        for (const std::string& line : h.InFrame(frame)) {
            if (line.find(".Update") != std::string::npos) {
                out.push_back(line.substr(line.find(' ') + 1));
            }
        }
        return out;
    };

    b.SetUpdating(false);
    h.Run(2);
    EXPECT_EQ(updates(2), (Lines{"A.Update", "C.Update"})) << "idle, B is skipped";

    b.SetUpdating(true);
    h.Run(1);
    EXPECT_EQ(updates(3), (Lines{"A.Update", "B.Update", "C.Update"}))
        << "woken between frames, B is back before C";

    b.SetUpdating(false);
    h.Run(1);
    c.onUpdate = [&b](Probe&) { b.SetUpdating(true); };
    h.Run(2);
    EXPECT_EQ(updates(5), (Lines{"A.Update", "C.Update"})) << "woken by C, after B's turn";
    EXPECT_EQ(updates(6), (Lines{"A.Update", "B.Update", "C.Update"})) << "and back in place";
}

}  // namespace

// A held world (the game paused) still takes taps, starts what they showed and ends its frames,
// but nothing moves, nothing updates, no routine resumes and game time stands still; let go,
// it goes on from where it stood.
TEST(FrameOrder, AHeldWorldTakesTapsAndStartsButDoesNotMove) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& buttonObject = e.CreateObject("Button");
    auto& button = buttonObject.AddComponent<host::Button>();
    button.onClick.AddListener(buttonObject, [&e] { e.Log().Log("Button.Click"); });
    host::Object& a = AddBody(h, "A", {0.0f, 0.0f, 0.0f}, host::RigidBody2D::BodyType::Dynamic);
    a.GetComponent<host::RigidBody2D>()->SetVelocity({6.0f, 0.0f});
    Probe& timer = h.AddProbe("Timer");
    timer.StartRoutine([](host::Ref<Probe> probe) -> host::Routine {
        co_await host::WaitSeconds(0.05f);  // three frames of play
        probe->Say("Due");
    }(host::Ref<Probe>(timer)));
    h.Run(1);
    e.SetWorldHeld(true);
    h.Clear();
    const float x = a.Position().x;
    const double time = e.Time();
    h.AddProbe("Shown");
    for (int i = 0; i < 10; ++i) {
        host::FrameInput input;
        input.actions.push_back(
            {host::UiAction::Kind::Click, host::Ref<host::Object>(buttonObject)});
        e.Step(std::move(input));
    }
    EXPECT_EQ(h.Matching("Button.Click").size(), 10u);
    EXPECT_EQ(h.Matching("Shown.Start").size(), 1u) << "what a tap shows starts while held";
    EXPECT_TRUE(h.Matching(".Update").empty()) << testing::PrintToString(h.lines);
    EXPECT_TRUE(h.Matching("Due").empty()) << "no routine resumes while held";
    EXPECT_EQ(a.Position().x, x);
    EXPECT_EQ(e.Time(), time);
    EXPECT_EQ(e.Frame(), 11);

    e.SetWorldHeld(false);
    h.Run(1);
    EXPECT_EQ(h.Matching("Due").size(), 0u) << "the routine's time counts play only";
    h.Run(2);
    EXPECT_EQ(h.Matching("Due").size(), 1u);
    EXPECT_GT(a.Position().x, x);
    EXPECT_EQ(e.Time(), time + 3.0 * host::Engine::kDeltaTime);
}
