#include "host/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/core/state_hash.hpp"
#include "host/physics/rigid_body_2d.hpp"

namespace host {

namespace {

// Every body's user data is the object it belongs to.
Object* ObjectOf(b2Fixture* f) {
    return reinterpret_cast<Object*>(f->GetBody()->GetUserData().pointer);
}

// A fixture's user data when its body's object hears contacts (`PhysicsWorld::MarkHeard`).
constexpr std::uintptr_t kHeardMark = 1;

bool HeardBy(b2Fixture& fixture) {
    return fixture.GetUserData().pointer == kHeardMark;
}

class ContactQueue : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override {
        Object* a = ObjectOf(contact->GetFixtureA());
        Object* b = ObjectOf(contact->GetFixtureB());
        if (a == nullptr || b == nullptr || a == b) {
            return;
        }
        // The fixtures are at hand here, their objects are not: each fixture notes whether its
        // body's object hears contacts.
        const bool heard = HeardBy(*contact->GetFixtureA()) || HeardBy(*contact->GetFixtureB());
        queued.push_back({a, b, heard});
    }
    std::vector<PhysicsWorld::Contact> queued;
};

}  // namespace

// What the pull after a step needs of a moving body, side by side in one array, so that the
// pull reads no component.
struct Moving {
    b2Body* body;
    Object* object;
    RigidBody2D* owner;
    float reach2;  // swept above this speed, squared: (units per second)²
    bool continuous;
    bool followed;  // the object reads its place from the body: the pull need not touch it
};

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<Moving> moving;
    ContactQueue contacts;
    std::vector<Contact> taken;  // handed out by the last `TakeContacts`
    bool sweepNext = false;      // some awake body is swept in the next step
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->world.SetContactListener(&impl_->contacts);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (engine.GetSimulation() == nullptr) {
        engine.SetSimulation(std::make_unique<PhysicsWorld>());
    }
    auto* world = dynamic_cast<PhysicsWorld*>(engine.GetSimulation());
    assert(world != nullptr && "the engine steps a simulation that is not the physics world");
    return *world;
}

void PhysicsWorld::Step(float seconds) {
    // Their objects may have been freed since.
    impl_->contacts.queued.clear();
    // Box2D's time-of-impact pass searches every contact once per event it finds, so its cost
    // grows faster than the number of bodies. Only a swept body can pass through another in
    // one step (every other body moves less than its own half-size), so the pass runs only in
    // steps that have one.
    impl_->world.SetContinuousPhysics(impl_->sweepNext);
    impl_->sweepNext = false;
    impl_->world.Step(seconds, 8, 3);
    // The body is where the step put it: the object and what hangs below it follow, without
    // placing the body again. By index and up to the count at the start: a component that
    // hears the move may make a body, which is pulled from the next step on.
    bool sweepNext = false;
    const std::size_t n = impl_->moving.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Moving& m = impl_->moving[i];
        b2Body& b = *m.body;
        if (!b.IsAwake() || !b.IsEnabled()) {
            continue;
        }
        // An object reads its body's place when asked, and nothing is copied, unless the body
        // may fall asleep in the next step: Box2D moves a body in the step that puts it to
        // sleep, and the object stays where the step before left it, as it always has. The
        // common case (followed, fast enough to stay awake) reads the body's velocity once for
        // both that test and the sweep rule, and touches nothing else.
        const float speed2 = b.GetLinearVelocity().LengthSquared();
        if (!m.followed || MaySleepNextStep(b, speed2)) {
            sweepNext = PullObject(i) || sweepNext;
            continue;
        }
        const bool sweep = m.continuous || speed2 > m.reach2;
        if (sweep != b.IsBullet()) {
            b.SetBullet(sweep);
        }
        sweepNext = sweep || sweepNext;
    }
    impl_->sweepNext = impl_->sweepNext || sweepNext;
}

bool PhysicsWorld::PullObject(std::size_t i) {
    // A copy: a component that hears the move may make a body, which grows the array.
    const Moving m = impl_->moving[i];
    b2Body& b = *m.body;
    const bool maySleep = MaySleepNextStep(b, b.GetLinearVelocity().LengthSquared());
    if (!m.followed) {
        Object& object = *m.object;
        const b2Vec2 p = b.GetPosition();
        object.PlaceBySimulation({p.x, p.y, object.Position().z});
        if (!maySleep && object.CanFollowSimulation() && !object.FollowsSimulation()) {
            object.FollowSimulation(&b.GetPosition().x);
            impl_->moving[i].followed = true;
        }
    } else if (maySleep) {
        m.object->StopFollowingSimulation();
        impl_->moving[i].followed = false;
    }
    return ApplySweep(b, m.reach2, m.continuous);
}

bool PhysicsWorld::MaySleepNextStep(const b2Body& body, float speed2) {
    // A body falls asleep when its island has been slower than Box2D's sleep tolerances for
    // b2_timeToSleep; a body faster than that now has its sleep time reset in the next step.
    // Twice the tolerances leaves room for the velocity the time-of-impact pass changes after
    // the island's test.
    constexpr float kLinear = 2.0f * b2_linearSleepTolerance;
    constexpr float kAngular = 2.0f * b2_angularSleepTolerance;
    const float w = body.GetAngularVelocity();
    return body.IsSleepingAllowed() && speed2 <= kLinear * kLinear && w * w <= kAngular * kAngular;
}

int PhysicsWorld::AddMoving(b2Body& body, Object& object, RigidBody2D& owner) {
    impl_->moving.push_back({&body, &object, &owner, 0.0f, false, false});
    return static_cast<int>(impl_->moving.size()) - 1;
}

void PhysicsWorld::RemoveMoving(int index) {
    std::vector<Moving>& moving = impl_->moving;
    const auto at = static_cast<std::size_t>(index);
    // The body goes or stops moving with every step: the object keeps its last place.
    moving[at].object->StopFollowingSimulation();
    moving[at] = moving.back();
    moving[at].owner->moving_ = index;
    moving.pop_back();
}

void PhysicsWorld::StoppedFollowing(Object& object) {
    const RigidBody2D* owner = object.GetComponent<RigidBody2D>();
    if (owner != nullptr && owner->moving_ >= 0) {
        impl_->moving[static_cast<std::size_t>(owner->moving_)].followed = false;
    }
}

void PhysicsWorld::StartedHearingContacts(Object& object) {
    const RigidBody2D* owner = object.GetComponent<RigidBody2D>();
    if (owner == nullptr || owner->body_ == nullptr) {
        return;  // its fixtures are marked when its body is made
    }
    for (b2Fixture* f = owner->body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        MarkHeard(*f, true);
    }
}

void PhysicsWorld::MarkHeard(b2Fixture& fixture, bool heard) {
    fixture.GetUserData().pointer = heard ? kHeardMark : 0;
}

void PhysicsWorld::SetSweepRule(int index, float reach2, bool continuous) {
    Moving& m = impl_->moving[static_cast<std::size_t>(index)];
    m.reach2 = reach2;
    m.continuous = continuous;
}

bool PhysicsWorld::ApplySweep(b2Body& body, float reach2, bool continuous) {
    // Box2D's bullets are swept against other moving bodies, which costs a search per
    // time-of-impact event: only bodies that could otherwise miss a contact pay for it.
    const bool sweep = continuous || body.GetLinearVelocity().LengthSquared() > reach2;
    if (sweep != body.IsBullet()) {
        body.SetBullet(sweep);
    }
    return sweep && body.IsAwake() && body.IsEnabled();
}

void PhysicsWorld::NoteSwept() {
    impl_->sweepNext = true;
}

const std::vector<PhysicsWorld::Contact>& PhysicsWorld::TakeContacts() {
    // Two lists that trade places keep their storage, so a frame allocates nothing for them.
    impl_->taken.clear();
    impl_->taken.swap(impl_->contacts.queued);
    return impl_->taken;
}

b2World& PhysicsWorld::NativeWorld() {
    return impl_->world;
}

namespace {

const Object* OwnerOf(const b2Body& body) {
    // Box2D 2.4 offers a body's user data only through a non-const call; reading it changes
    // nothing.
    return reinterpret_cast<const Object*>(const_cast<b2Body&>(body).GetUserData().pointer);
}

int IdOf(const b2Body& body) {
    const Object* object = OwnerOf(body);
    return object != nullptr ? object->Id() : 0;
}

std::string_view NameOf(const b2Body& body) {
    const Object* object = OwnerOf(body);
    return object != nullptr ? std::string_view(object->name) : std::string_view("-");
}

// Every proxy of the broad phase, in the order its tree is walked: the tree's shape and the
// proxy ids decide the order new contacts are found in.
struct ProxyWalk {
    const b2BroadPhase& broadPhase;
    StateRecord& record;
    bool QueryCallback(int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        const b2Body& body = *proxy->fixture->GetBody();
        record.Item(proxyId, NameOf(body));
        record.Int("object", IdOf(body));
        record.Int("child", proxy->childIndex);
        const b2AABB& box = broadPhase.GetFatAABB(proxyId);
        record.Float("lower.x", box.lowerBound.x);
        record.Float("lower.y", box.lowerBound.y);
        record.Float("upper.x", box.upperBound.x);
        record.Float("upper.y", box.upperBound.y);
        return true;
    }
};

}  // namespace

void PhysicsWorld::RecordState(StateRecord& record) const {
    const b2World& world = impl_->world;
    record.Part("bodies");
    for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        record.Item(IdOf(*b), NameOf(*b));
        record.Int("type", static_cast<int>(b->GetType()));
        record.Int("flags",
                   (b->IsAwake() ? 1 : 0) + (b->IsEnabled() ? 2 : 0) + (b->IsBullet() ? 4 : 0));
        record.Float("x", b->GetPosition().x);
        record.Float("y", b->GetPosition().y);
        record.Float("angle", b->GetAngle());
        record.Float("vx", b->GetLinearVelocity().x);
        record.Float("vy", b->GetLinearVelocity().y);
        record.Float("spin", b->GetAngularVelocity());
        record.Float("mass", b->GetMass());
    }
    record.Part("contacts");
    int index = 0;
    for (const b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        const b2Body& a = *c->GetFixtureA()->GetBody();
        const b2Body& b = *c->GetFixtureB()->GetBody();
        record.Item(index++, NameOf(a));
        record.Int("a", IdOf(a));
        record.Int("b", IdOf(b));
        record.Int("children", c->GetChildIndexA() * 65536 + c->GetChildIndexB());
        record.Int("flags", (c->IsTouching() ? 1 : 0) + (c->IsEnabled() ? 2 : 0));
    }
    record.Part("proxies");
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    record.Int("count", broadPhase.GetProxyCount());
    record.Int("height", broadPhase.GetTreeHeight());
    ProxyWalk walk{broadPhase, record};
    b2AABB everywhere;
    everywhere.lowerBound.Set(-b2_maxFloat, -b2_maxFloat);
    everywhere.upperBound.Set(b2_maxFloat, b2_maxFloat);
    broadPhase.Query(&walk, everywhere);
}

int PhysicsWorld::BodyCount() const {
    return impl_->world.GetBodyCount();
}

void PhysicsWorld::ObjectsNear(Vec2 center, float halfSide, std::vector<Object*>& out) const {
    struct Near : b2QueryCallback {
        std::vector<Object*>& out;
        std::size_t first;  // where this query's objects begin in `out`
        Near(std::vector<Object*>& o) : out(o), first(o.size()) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Object* object = ObjectOf(fixture);
            // A body of several shapes is reported once for each.
            if (object != nullptr && std::find(out.begin() + static_cast<std::ptrdiff_t>(first),
                                               out.end(), object) == out.end()) {
                out.push_back(object);
            }
            return true;
        }
    };
    Near near(out);
    b2AABB box;
    box.lowerBound.Set(center.x - halfSide, center.y - halfSide);
    box.upperBound.Set(center.x + halfSide, center.y + halfSide);
    impl_->world.QueryAABB(&near, box);
}

}  // namespace host

// Box2D's profiling timer, with the clock taken out. The world's step times its phases for
// `b2Profile` (never read here) by calling the wall clock about six times per island per step:
// with Debian's build of the library that is a third of a headless match's time, and a clock
// read inside the simulation step, which nothing in this engine may depend on anyway.
//
// Debian's libbox2d calls its timer through the procedure linkage table, so these definitions
// in the executable take the place of the library's own when the program is loaded (symbol
// interposition, as a program's own malloc takes the place of the C library's). They live in
// this file because the world is what steps Box2D: every program that steps a world links it.
// The browser build compiles Box2D from source, where the timer is already the library's
// empty one.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const {
    return 0.0f;
}
#endif
