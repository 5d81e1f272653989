// The state hash: two engines that did the same have the same hash frame by frame, and each
// part of the simulation's state it promises to cover (objects, bodies, the random source)
// changes it; its text names the value that differs.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/core/state_hash.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using BodyType = host::RigidBody2D::BodyType;

/// Two balls flying at a wall: contacts, moving and resting bodies.
void BuildArena(Harness& h) {
    host::Engine& e = h.engine();
    host::Object& wall = e.CreateObject("Wall");
    wall.SetPosition({4.0f, 0.0f, 0.0f});
    wall.AddComponent<host::RigidBody2D>().SetBodyType(BodyType::Static);
    wall.AddComponent<host::BoxCollider2D>();
    for (int i = 0; i < 2; ++i) {
        host::Object& ball = e.CreateObject("Ball" + std::to_string(i));
        ball.SetPosition({-2.0f, static_cast<float>(i) * 0.3f, 0.0f});
        auto& body = ball.AddComponent<host::RigidBody2D>();
        body.SetVelocity({5.0f + static_cast<float>(i), 0.0f});
        ball.AddComponent<host::CircleCollider2D>();
    }
}

TEST(StateHash, EqualRunsHaveEqualHashesEveryFrameAndTheHashMoves) {
    Harness a;
    Harness b;
    BuildArena(a);
    BuildArena(b);
    std::uint64_t previous = 0;
    for (int frame = 0; frame < 90; ++frame) {
        a.Run(1);
        b.Run(1);
        const std::uint64_t hash = host::StateHash(a.engine());
        ASSERT_EQ(hash, host::StateHash(b.engine())) << "frame " << frame;
        EXPECT_NE(hash, previous) << "frame " << frame << ": the frame count alone moves it";
        previous = hash;
    }
    EXPECT_EQ(host::StateText(a.engine()), host::StateText(b.engine()));
}

TEST(StateHash, EachPartOfTheStateChangesTheHashAndItsTextNamesTheValue) {
    struct Case {
        const char* what;
        std::function<void(host::Engine&)> change;
        std::string line;  ///< start of the first text line that differs
    };
    const auto ball = [](host::Engine& e) -> host::Object& { return *e.Find("Ball1"); };
    const Case cases[] = {
        {"a random draw", [](host::Engine& e) { (void)e.GetRandom().NextU32(); },
         "engine - random "},
        {"a moved object",
         [&](host::Engine& e) {
             ball(e).SetPosition({0.0f, 1.0f, 0.0f});
         },
         "objects 3:Ball1 x "},
        {"a renamed object", [&](host::Engine& e) { ball(e).name = "Ball9"; },
         "objects 3:Ball9 tag "},
        {"a hidden object", [&](host::Engine& e) { ball(e).SetActive(false); },
         "objects 3:Ball1 active "},
        {"a body's speed",
         [&](host::Engine& e) {
             ball(e).GetComponent<host::RigidBody2D>()->SetVelocity({0.0f, 0.5f});
         },
         "bodies 3:Ball1 vx "},
        {"a disabled component",
         [&](host::Engine& e) { ball(e).GetComponent<host::CircleCollider2D>()->enabled = false; },
         "objects 3:Ball1 enabled "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness same;
        Harness changed;
        BuildArena(same);
        BuildArena(changed);
        same.Run(20);
        changed.Run(20);
        c.change(changed.engine());
        EXPECT_NE(host::StateHash(same.engine()), host::StateHash(changed.engine()));
        const std::string left = host::StateText(same.engine());
        const std::string right = host::StateText(changed.engine());
        std::size_t at = 0;
        while (at < left.size() && at < right.size() && left[at] == right[at]) {
            ++at;
        }
        const std::size_t lineStart = right.rfind('\n', at == 0 ? 0 : at - 1);
        const std::string line =
            right.substr(lineStart == std::string::npos ? 0 : lineStart + 1, c.line.size());
        EXPECT_EQ(line, c.line) << right.substr(lineStart + 1, 80);
    }
}

}  // namespace

namespace {

/// A control only some builds show: it asks to stay out of the hash.
class OnlyInSomeBuilds : public host::Component {
  public:
    bool InStateHash() const override { return false; }
};

}  // namespace

TEST(StateHash, AnObjectWhoseComponentOptsOutIsLeftOutWithAllBelowIt) {
    Harness a;
    Harness b;
    BuildArena(a);
    BuildArena(b);
    for (Harness* h : {&a, &b}) {
        host::Object& button = h->engine().CreateObject("Button");
        button.AddComponent<OnlyInSomeBuilds>();
        h->engine().CreateObject("Label").SetParent(&button);
    }
    a.Run(1);
    b.Run(1);
    // One build hides the control and its label; the other shows them.
    a.engine().Find("Button")->SetActive(false);
    EXPECT_EQ(host::StateHash(a.engine()), host::StateHash(b.engine()));
    EXPECT_EQ(host::StateText(a.engine()).find("Button"), std::string::npos);
    EXPECT_EQ(host::StateText(a.engine()).find("Label"), std::string::npos);
    // An ordinary object hidden in one run only still changes it.
    a.engine().Find("Wall")->SetActive(false);
    EXPECT_NE(host::StateHash(a.engine()), host::StateHash(b.engine()));
}
