#include "host/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <cassert>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/rigid_body_2d.hpp"

namespace host {

namespace {

RigidBody2D* BodyOf(b2Fixture* f) {
    return reinterpret_cast<RigidBody2D*>(f->GetBody()->GetUserData().pointer);
}

class ContactQueue : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override {
        RigidBody2D* a = BodyOf(contact->GetFixtureA());
        RigidBody2D* b = BodyOf(contact->GetFixtureB());
        if (a == nullptr || b == nullptr || a == b) {
            return;
        }
        queued.push_back({&a->GetObject(), &b->GetObject()});
    }
    std::vector<PhysicsWorld::Contact> queued;
};

}  // namespace

struct PhysicsWorld::Impl {
    b2World world{b2Vec2(0.0f, 0.0f)};
    ContactQueue contacts;
    std::vector<Contact> taken;  // handed out by the last `TakeContacts`
    bool sweepNext = false;  // some awake body is swept in the next step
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
    for (b2Body* b = impl_->world.GetBodyList(); b != nullptr; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) {
            continue;
        }
        if (auto* rb = reinterpret_cast<RigidBody2D*>(b->GetUserData().pointer)) {
            rb->PullPosition();
            rb->ChooseSweep();
        }
    }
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

int PhysicsWorld::BodyCount() const {
    return impl_->world.GetBodyCount();
}

}  // namespace host
