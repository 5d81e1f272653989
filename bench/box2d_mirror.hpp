#pragma once
// A bare Box2D world that copies the bodies of an engine's world (type, place, velocity,
// damping, mass, every fixture with its shape and surface, enabled or not) and steps them as the
// engine does: the same solver iterations, the same rule for which bodies are swept (the game's
// requests copied: a launched element until its first contact) and when the time-of-impact pass
// runs, and a contact listener that queues begin-contacts. Stepping both
// side by side leaves the engine's own work as the difference.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigid_body_2d.hpp"

namespace bench {

class Box2DMirror {
  public:
    /// Copies every body of `engine`'s world, oldest first, so that Box2D lists them alike.
    explicit Box2DMirror(host::Engine& engine) : world_(b2Vec2(0.0f, 0.0f)) {
        b2World& source = host::PhysicsWorld::Of(engine).NativeWorld();
        std::vector<b2Body*> bodies;
        for (b2Body* b = source.GetBodyList(); b != nullptr; b = b->GetNext()) {
            bodies.push_back(b);
        }
        std::reverse(bodies.begin(), bodies.end());
        for (b2Body* b : bodies) {
            Copy(*b);
        }
        world_.SetContactListener(&listener_);
    }
    Box2DMirror(const Box2DMirror&) = delete;
    Box2DMirror& operator=(const Box2DMirror&) = delete;

    /// One step of 1/60 s, as the engine's physics phase takes it.
    void Step() {
        listener_.begun.clear();
        const float dt = host::Engine::kDeltaTime;
        bool anySwept = false;
        for (auto& [source, body, halfSize, continuous] : dynamic_) {
            // The engine's sweep rule: bodies the game asked to sweep, and those faster than
            // their own half-size per step.
            if (!body->IsAwake() || !body->IsEnabled()) {
                continue;
            }
            const float reach = halfSize / dt;
            const bool sweep =
                continuous || body->GetLinearVelocity().LengthSquared() > reach * reach;
            if (sweep != body->IsBullet()) {
                body->SetBullet(sweep);
            }
            anySwept = anySwept || sweep;
        }
        // As the engine: the time-of-impact pass runs only in steps with a swept body.
        world_.SetContinuousPhysics(anySwept);
        world_.Step(dt, 8, 3);
        // The game stops sweeping a launched element at its first contact.
        for (b2Contact* c : listener_.begun) {
            for (b2Body* b : {c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()}) {
                if (const std::uintptr_t index = b->GetUserData().pointer; index != 0) {
                    dynamic_[index - 1].continuous = false;
                }
            }
        }
    }
    /// Puts every moving copy where its engine body is now, at its velocity and awake state:
    /// two worlds stepped apart drift (the order of their contacts differs), and following
    /// from time to time keeps them alike in what they cost.
    void Follow() {
        for (auto& [source, body, halfSize, continuous] : dynamic_) {
            body->SetTransform(source->GetPosition(), source->GetAngle());
            body->SetLinearVelocity(source->GetLinearVelocity());
            body->SetAwake(source->IsAwake());
        }
    }
    /// The copy of the engine body whose user data (its object) is `owner`, or null.
    b2Body* CopyOf(const void* owner) const {
        const auto it = byOwner_.find(owner);
        return it != byOwner_.end() ? it->second : nullptr;
    }
    /// Positions of the dynamic bodies, oldest first.
    std::vector<b2Vec2> DynamicPositions() const {
        std::vector<b2Vec2> out;
        for (const auto& [source, body, halfSize, continuous] : dynamic_) {
            out.push_back(body->GetPosition());
        }
        return out;
    }
    /// Begin-contacts of the last step.
    std::size_t Contacts() const { return listener_.begun.size(); }
    /// Number of bodies.
    int Bodies() const { return world_.GetBodyCount(); }

  private:
    void Copy(b2Body& b) {
        b2BodyDef def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.linearDamping = b.GetLinearDamping();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.awake = b.IsAwake();
        def.enabled = b.IsEnabled();
        b2Body* copy = world_.CreateBody(&def);
        std::vector<const b2Fixture*> fixtures;
        for (const b2Fixture* f = b.GetFixtureList(); f != nullptr; f = f->GetNext()) {
            fixtures.push_back(f);
        }
        std::reverse(fixtures.begin(), fixtures.end());
        float halfSize = std::numeric_limits<float>::max();
        for (const b2Fixture* f : fixtures) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.restitutionThreshold = f->GetRestitutionThreshold();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
            halfSize = std::min(halfSize, HalfSize(*f->GetShape()));
        }
        b2MassData mass;
        b.GetMassData(&mass);
        if (b.GetType() == b2_dynamicBody) {
            copy->SetMassData(&mass);
            // The copy's user data is its place in `dynamic_`, plus one (0: a static body).
            copy->GetUserData().pointer = dynamic_.size() + 1;
            const auto* owner = reinterpret_cast<const host::Object*>(b.GetUserData().pointer);
            const host::RigidBody2D* rb =
                owner != nullptr ? owner->GetComponent<host::RigidBody2D>() : nullptr;
            dynamic_.push_back({&b, copy, halfSize, rb != nullptr && rb->Continuous()});
        }
        byOwner_[reinterpret_cast<const void*>(b.GetUserData().pointer)] = copy;
    }
    static float HalfSize(const b2Shape& shape) {
        if (shape.GetType() == b2Shape::e_circle) {
            return shape.m_radius;
        }
        b2AABB box;
        shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0.0f)), 0);
        const b2Vec2 extent = box.GetExtents();
        // A polygon's bounds include its skin; the box itself is that much smaller.
        return std::min(extent.x, extent.y) - shape.m_radius;
    }

    struct Listener : b2ContactListener {
        void BeginContact(b2Contact* c) override { begun.push_back(c); }
        std::vector<b2Contact*> begun;
    };
    b2World world_;
    Listener listener_;
    struct Moving {
        b2Body* source;  // the engine's body
        b2Body* copy;
        float halfSize;   // smallest half-extent of its shapes, world units
        bool continuous;  // swept as the game asked of its engine body (a launched element)
    };
    std::vector<Moving> dynamic_;
    std::unordered_map<const void*, b2Body*> byOwner_;
};

}  // namespace bench
