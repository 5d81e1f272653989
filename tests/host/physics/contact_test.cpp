// Contacts: queued during the physics step and delivered after it to both objects; both sides
// hear a contact whose first side destroys them, but an object destroyed by one contact hears
// none of its later ones; a destroyed body leaves the world at the end of the frame; a step
// moves each body's object and what hangs below it; contacts reach every listener, whenever it
// was added.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "host/core/simulation.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using host_test::Probe;
using Lines = std::vector<std::string>;
using BodyType = host::RigidBody2D::BodyType;

/// A root object with a probe, a rigid body and a circle collider of radius 0.5.
host::Object& AddBall(Harness& h, const std::string& name, host::Vec2 at, BodyType type,
                      host::Vec2 velocity = {}) {
    host::Object& o = h.engine().CreateObject(name);
    o.SetPosition({at.x, at.y, 0.0f});
    o.AddComponent<Probe>();
    auto& body = o.AddComponent<host::RigidBody2D>();
    body.SetBodyType(type);
    body.SetVelocity(velocity);
    o.AddComponent<host::CircleCollider2D>();
    return o;
}

/// Reports, in its contact callback, whether the world can take a new body right now.
class Builder : public host::Component {
  public:
    void OnCollisionEnter2D(host::Object& other) override {
        const int before = host::PhysicsWorld::Of(GetEngine()).BodyCount();
        host::Object& o = GetEngine().CreateObject("Built by " + GetObject().name);
        o.SetPosition({0.0f, 20.0f, 0.0f});
        o.AddComponent<host::BoxCollider2D>();
        GetEngine().Log().Log(GetObject().name + " built on contact with " + other.name +
                              (host::PhysicsWorld::Of(GetEngine()).BodyCount() == before + 1
                                   ? ": added"
                                   : ": refused"));
    }
};

TEST(Contacts, BothSidesHearOfAContactAfterTheStep) {
    Harness h;
    host::Object& a = AddBall(h, "A", {-2.0f, 0.0f}, BodyType::Dynamic, {6.0f, 0.0f});
    AddBall(h, "B", {0.0f, 0.0f}, BodyType::Static);
    a.AddComponent<Builder>();
    h.Clear();
    h.Run(30);

    const Lines contacts = h.Matching("Contact");
    ASSERT_EQ(contacts.size(), 2u) << testing::PrintToString(h.lines);
    const std::string frame = contacts[0].substr(0, contacts[0].find(' '));
    EXPECT_GT(std::stoi(frame), 0) << "A needs a few frames to get there";
    // A with B and B with A, one straight after the other.
    EXPECT_TRUE((contacts[0] == frame + " A.Contact B" && contacts[1] == frame + " B.Contact A") ||
                (contacts[0] == frame + " B.Contact A" && contacts[1] == frame + " A.Contact B"));
    // Outside the step the world takes new bodies: the callback could build one.
    EXPECT_EQ(h.Matching("built on contact"), (Lines{frame + " A built on contact with B: added"}));
}

TEST(Contacts, AContactThatDestroysBothSidesReachesBothButTheirLaterContactsNone) {
    // C sits between A and B touching both, so one step begins two contacts. The first one C
    // hears destroys C and its partner at once: the partner still hears that contact, but C's
    // other contact is dropped, so the object at its far side hears nothing and stays.
    Harness h;
    host::Engine& e = h.engine();
    AddBall(h, "A", {-0.9f, 0.0f}, BodyType::Static);
    host::Object& c = AddBall(h, "C", {0.0f, 0.0f}, BodyType::Dynamic);
    AddBall(h, "B", {0.9f, 0.0f}, BodyType::Static);
    struct Destroyer : host::Component {
        void OnCollisionEnter2D(host::Object& other) override {
            GetEngine().Destroy(GetObject());
            GetEngine().Destroy(other);
        }
    };
    c.AddComponent<Destroyer>();
    ASSERT_EQ(host::PhysicsWorld::Of(e).BodyCount(), 3);
    h.Clear();
    e.Step({});

    Lines contacts = h.Matching("Contact");
    std::sort(contacts.begin(), contacts.end());
    // The physics picks which of the two contacts comes first.
    ASSERT_EQ(e.Objects().size(), 1u) << "C and the partner of its first contact went";
    const std::string kept = e.Objects()[0]->name;
    const std::string gone = kept == "A" ? "B" : "A";
    EXPECT_EQ(contacts, (Lines{"0 " + gone + ".Contact C", "0 C.Contact " + gone}));
    EXPECT_EQ(host::PhysicsWorld::Of(e).BodyCount(), 1) << "two went at the end of the frame";
}

TEST(Contacts, ADestroyedBodyLeavesTheWorldAtTheEndOfTheFrame) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& wall = AddBall(h, "Wall", {0.0f, 0.0f}, BodyType::Static);
    AddBall(h, "Ball", {-3.0f, 0.0f}, BodyType::Dynamic, {6.0f, 0.0f});
    const host::Ref<host::Object> wallRef(wall);
    std::vector<int> countsSeen;
    h.AddProbe("Counter").onUpdate = [&](Probe&) {
        if (e.Frame() == 0) {
            e.Destroy(*wallRef);
        }
        countsSeen.push_back(host::PhysicsWorld::Of(e).BodyCount());
    };
    h.Run(40);
    ASSERT_GE(countsSeen.size(), 2u);
    EXPECT_EQ(countsSeen[0], 2) << "still in the world during the frame it was destroyed";
    EXPECT_EQ(countsSeen[1], 1);
    // The ball flies through where the wall was.
    EXPECT_TRUE(h.Matching("Contact").empty());
    EXPECT_NEAR(e.Find("Ball")->Position().x, 1.0f, 1e-3f) << "40 frames at 6 units/s from -3";
}

TEST(Contacts, AHiddenBodyStopsCollidingAndMovesWithItsObject) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& wall = AddBall(h, "Wall", {0.0f, 0.0f}, BodyType::Static);
    host::Object& ball = AddBall(h, "Ball", {-3.0f, 0.0f}, BodyType::Dynamic, {6.0f, 0.0f});
    wall.SetActive(false);
    h.Run(40);
    EXPECT_TRUE(h.Matching("Contact").empty());
    // Moving the object moves its body: placed on the wall (now shown) they touch.
    wall.SetActive(true);
    ball.GetComponent<host::RigidBody2D>()->SetVelocity({0.0f, 0.0f});
    ball.SetPosition({0.5f, 0.0f, 0.0f});
    h.Clear();
    e.Step({});
    EXPECT_EQ(h.Matching("Contact").size(), 2u) << testing::PrintToString(h.lines);
}

/// Counts the moves its object is told of.
class MoveCounter : public host::Component {
  public:
    void OnTransformChanged() override { ++moves; }
    int moves = 0;
};

TEST(Contacts, AStepMovesTheObjectAndItsChildrenWithoutPlacingTheBodyAgain) {
    Harness h;
    host::Object& ball = AddBall(h, "Ball", {0.0f, 0.0f}, BodyType::Dynamic, {6.0f, 0.0f});
    host::Object& label = h.engine().CreateObject("Label", &ball);
    label.SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& ballMoves = ball.AddComponent<MoveCounter>();
    auto& labelMoves = label.AddComponent<MoveCounter>();
    h.Run(10);
    // The body was where the object is put, so the ball is not told; what hangs below it is.
    EXPECT_EQ(ballMoves.moves, 0);
    EXPECT_GT(labelMoves.moves, 0);
    EXPECT_GT(ball.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(label.Position().x, ball.Position().x);
    EXPECT_FLOAT_EQ(label.Position().y, ball.Position().y + 1.0f);
}

TEST(Contacts, ColliderSettingsChangedInCodeTakeEffectAfterSyncShapes) {
    // A wall made in code starts as a 1 × 1 box with bounciness 0.5; made 4 tall and fully
    // bouncy in code, a ball passing 1.5 above its centre hits it and comes back at full speed.
    Harness h;
    host::Engine& e = h.engine();
    host::Object& wall = e.CreateObject("Wall");
    wall.SetPosition({2.0f, 0.0f, 0.0f});
    auto& box = wall.AddComponent<host::BoxCollider2D>();
    box.size = {0.5f, 4.0f};
    host::Object& ball = AddBall(h, "Ball", {0.0f, 1.5f}, BodyType::Dynamic, {4.0f, 0.0f});
    for (host::Collider2D* c :
         {static_cast<host::Collider2D*>(&box),
          static_cast<host::Collider2D*>(ball.GetComponent<host::CircleCollider2D>())}) {
        c->bounciness = 1.0f;
        c->friction = 0.0f;
        c->GetObject().GetComponent<host::RigidBody2D>()->SyncShapes();
    }
    h.Run(60);
    EXPECT_EQ(h.Matching(".Contact").size(), 1u);
    EXPECT_NEAR(ball.GetComponent<host::RigidBody2D>()->Velocity().x, -4.0f, 0.05f);
}

TEST(Contacts, AMovingBodyIsMetByOneThatCrossesItInAStep) {
    // Balls of radius 0.2: a ball moving 2 units a step from x = -3.1 ends its steps at -1.1
    // and 0.9, never overlapping the one at 0, so only a swept step finds the contact. A ball
    // that fast is swept because it moves farther than its own half-size, asked or not.
    struct Case {
        const char* name;
        bool asked;
    };
    for (const Case c : {Case{"unasked", false}, Case{"asked", true}}) {
        SCOPED_TRACE(c.name);
        Harness h;
        host::Object& fast = AddBall(h, "Fast", {-3.1f, 0.0f}, BodyType::Dynamic, {120.0f, 0.0f});
        AddBall(h, "Still", {0.0f, 0.0f}, BodyType::Dynamic);
        for (host::Object* o : {&fast, h.engine().Find("Still")}) {
            auto& circle = *o->GetComponent<host::CircleCollider2D>();
            circle.radius = 0.2f;
            o->GetComponent<host::RigidBody2D>()->SyncShapes();
        }
        fast.GetComponent<host::RigidBody2D>()->SetContinuous(c.asked);
        h.Clear();
        h.Run(3);
        EXPECT_EQ(h.Matching("Contact").size(), 2u) << testing::PrintToString(h.lines);
        EXPECT_GT(h.engine().Find("Still")->GetComponent<host::RigidBody2D>()->Velocity().x, 0.0f)
            << "the ball in the way was pushed on";
    }
}

TEST(Contacts, ABodyTooSlowToBeSweptStillTurnsBackAtAThinWall) {
    // Steps with no swept body skip the time-of-impact pass; a body that is not swept moves
    // less than its own radius per step, so its centre never reaches the far side of even a
    // thin wall and the wall pushes it back. Arrivals at several phases of the step, at just
    // under the sweep speed (radius 0.2: 12 units/s) and slower.
    struct Case {
        float speed;  // units per second
        float start;  // x of the ball's centre
    };
    for (const float speed : {11.9f, 6.0f}) {
        for (const float start : {-1.0f, -1.05f, -1.1f, -1.15f}) {
            const Case c{speed, start};
            SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", from x = " << c.start);
            Harness h;
            host::Object& ball = AddBall(h, "Ball", {c.start, 0.0f}, BodyType::Dynamic);
            ball.GetComponent<host::CircleCollider2D>()->radius = 0.2f;
            auto& body = *ball.GetComponent<host::RigidBody2D>();
            body.SyncShapes();
            body.SetVelocity({c.speed, 0.0f});
            ASSERT_FALSE(body.Continuous());
            host::Object& wall = h.engine().CreateObject("Wall");
            auto& box = wall.AddComponent<host::BoxCollider2D>();
            box.size = {0.02f, 4.0f};
            wall.GetComponent<host::RigidBody2D>()->SyncShapes();
            float rightmost = c.start;
            for (int frame = 0; frame < 30; ++frame) {
                h.Run(1);
                rightmost = std::max(rightmost, ball.Position().x);
            }
            EXPECT_LT(rightmost, 0.0f) << "the ball's centre reached the wall's middle";
            EXPECT_LT(body.Velocity().x, 0.0f) << "the ball did not turn back";
        }
    }
}

TEST(Contacts, ObjectsFollowTheirBodiesWhenOthersGoOrStopMoving) {
    // Three balls drift apart upwards; the first is destroyed and the second turns static. The
    // steps after that still carry the third one's object along, and the second stays put.
    Harness h;
    host::Object& first = AddBall(h, "First", {-4.0f, 0.0f}, BodyType::Dynamic, {0.0f, 3.0f});
    host::Object& second = AddBall(h, "Second", {0.0f, 0.0f}, BodyType::Dynamic, {0.0f, 3.0f});
    host::Object& third = AddBall(h, "Third", {4.0f, 0.0f}, BodyType::Dynamic, {0.0f, 3.0f});
    h.Run(10);
    h.engine().Destroy(first);
    second.GetComponent<host::RigidBody2D>()->SetBodyType(BodyType::Static);
    h.Run(1);
    const float secondAt = second.Position().y;
    const float thirdAt = third.Position().y;
    // Asking the third ball to be swept reaches the world's record of that very body.
    auto& thirdBody = *third.GetComponent<host::RigidBody2D>();
    thirdBody.SetContinuous(true);
    h.Run(30);
    bool thirdSwept = false;
    for (b2Body* b = host::PhysicsWorld::Of(h.engine()).NativeWorld().GetBodyList(); b != nullptr;
         b = b->GetNext()) {
        if (b->GetUserData().pointer == reinterpret_cast<uintptr_t>(&third)) {
            thirdSwept = b->IsBullet();
        }
    }
    EXPECT_TRUE(thirdSwept) << "the step applied another body's sweep rule to it";
    EXPECT_FLOAT_EQ(second.Position().y, secondAt) << "a static body is not moved";
    EXPECT_NEAR(third.Position().y - thirdAt, 30.0f * 3.0f / 60.0f, 0.01f)
        << "the last body still carries its object";
    EXPECT_EQ(host::PhysicsWorld::Of(h.engine()).BodyCount(), 2);
}

}  // namespace

namespace {

/// Where the world's body of `o` is now.
host::Vec3 BodyPlace(Harness& h, const host::Object& o) {
    for (b2Body* b = host::PhysicsWorld::Of(h.engine()).NativeWorld().GetBodyList(); b != nullptr;
         b = b->GetNext()) {
        if (b->GetUserData().pointer == reinterpret_cast<std::uintptr_t>(&o)) {
            return {b->GetPosition().x, b->GetPosition().y, o.Position().z};
        }
    }
    ADD_FAILURE() << o.name << " has no body";
    return {};
}

void ExpectAt(const host::Object& o, host::Vec3 at) {
    EXPECT_EQ(o.Position().x, at.x);
    EXPECT_EQ(o.Position().y, at.y);
    EXPECT_EQ(o.Position().z, at.z);
}

}  // namespace

TEST(Contacts, AnObjectIsWhereItsBodyIsAfterEveryStepWhateverMovedIt) {
    // A moving root object reads its body's place instead of having it copied after each
    // step: moved, re-parented, or with its body made static, it must never lag or jump.
    Harness h;
    host::Object& ball = AddBall(h, "Ball", {0.0f, 0.0f}, BodyType::Dynamic, {3.0f, 1.0f});
    h.Run(5);
    ExpectAt(ball, BodyPlace(h, ball));
    EXPECT_GT(ball.Position().x, 0.2f);

    ball.SetPosition({3.0f, 2.0f, 1.0f});
    ExpectAt(ball, {3.0f, 2.0f, 1.0f});
    ExpectAt(ball, BodyPlace(h, ball));
    h.Run(5);
    ExpectAt(ball, BodyPlace(h, ball));
    EXPECT_GT(ball.Position().x, 3.2f);

    host::Object& parent = h.engine().CreateObject("Parent");
    parent.SetPosition({1.0f, 1.0f, 0.0f});
    const host::Vec3 before = ball.Position();
    ball.SetParent(&parent);
    ExpectAt(ball, before);
    EXPECT_FLOAT_EQ(ball.LocalPosition().x, before.x - 1.0f);
    h.Run(5);
    ExpectAt(ball, BodyPlace(h, ball));
    ball.SetParent(nullptr);
    h.Run(5);
    ExpectAt(ball, BodyPlace(h, ball));
    EXPECT_EQ(ball.LocalPosition().x, ball.Position().x);

    // A static body no longer moves with the step: the object keeps the place it had.
    const host::Vec3 last = ball.Position();
    ball.GetComponent<host::RigidBody2D>()->SetBodyType(BodyType::Static);
    h.Run(5);
    ExpectAt(ball, last);
    ExpectAt(ball, BodyPlace(h, ball));
}

TEST(Contacts, AListenerAddedAfterItsBodyWasMadeHearsItsContacts) {
    // The probe comes last, after the body and its fixture exist; the wall listens to nothing.
    Harness h;
    host::Object& ball = h.engine().CreateObject("Ball");
    auto& body = ball.AddComponent<host::RigidBody2D>();
    body.SetBodyType(BodyType::Dynamic);
    body.SetVelocity({6.0f, 0.0f});
    ball.AddComponent<host::CircleCollider2D>();
    host::Object& wall = h.engine().CreateObject("Wall");
    wall.SetPosition({2.0f, 0.0f, 0.0f});
    wall.AddComponent<host::RigidBody2D>().SetBodyType(BodyType::Static);
    wall.AddComponent<host::BoxCollider2D>();
    h.Run(2);
    ball.AddComponent<Probe>();
    h.Clear();
    h.Run(30);
    const Lines contacts = h.Matching("Contact");
    ASSERT_EQ(contacts.size(), 1u) << testing::PrintToString(h.lines);
    EXPECT_NE(contacts[0].find(" Ball.Contact Wall"), std::string::npos) << contacts[0];
}

/// A world that does not move and hands out the contacts a test gives it, once.
class ScriptedContacts final : public host::Simulation {
  public:
    void Step(float) override {}
    const std::vector<Contact>& TakeContacts() override {
        taken_ = std::move(next);
        next.clear();
        return taken_;
    }
    void RecordState(host::StateRecord&) const override {}
    void StoppedFollowing(host::Object&) override {}
    void StartedHearingContacts(host::Object&) override {}

    std::vector<Contact> next;  ///< the contacts of the next step

  private:
    std::vector<Contact> taken_;
};

/// On its first contact, gives the object named `recruit` a probe: a listener added in the
/// middle of a step's contacts.
class Recruiter : public host::Component {
  public:
    void OnCollisionEnter2D(host::Object&) override {
        if (host::Object* o = GetEngine().Find(recruit); o != nullptr && !done_) {
            done_ = true;
            o->AddComponent<Probe>();
        }
    }
    std::string recruit;

  private:
    bool done_ = false;
};

TEST(Contacts, AListenerAddedByAnEarlierContactOfTheStepHearsTheLaterOnes) {
    // The world found C and D touching when neither listened; A's contact, delivered first,
    // gives C a probe, and C hears its contact with D in the same frame, as it would have had
    // it listened all along. E and F, never heard, stay silent.
    Harness h;
    host::Engine& e = h.engine();
    host::Object& a = e.CreateObject("A");
    a.AddComponent<Recruiter>().recruit = "C";
    host::Object& b = e.CreateObject("B");
    host::Object& c = e.CreateObject("C");
    host::Object& d = e.CreateObject("D");
    host::Object& ef = e.CreateObject("E");
    host::Object& f = e.CreateObject("F");
    auto world = std::make_unique<ScriptedContacts>();
    ScriptedContacts& contacts = *world;
    e.SetSimulation(std::move(world));
    h.Run(1);
    h.Clear();
    contacts.next = {{&a, &b, true}, {&c, &d, false}, {&ef, &f, false}};
    h.Run(1);
    EXPECT_EQ(h.Matching("Contact"), (Lines{"1 C.Contact D"}));
    // In a later step C listens like any other.
    contacts.next = {{&d, &c, true}};
    h.Run(1);
    EXPECT_EQ(h.Matching("Contact"), (Lines{"1 C.Contact D", "2 C.Contact D"}));
}
