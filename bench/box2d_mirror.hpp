#pragma once
// A bare Box2D world that copies the bodies of an engine's world (type, place, velocity,
// damping, mass, sleeping, every fixture with its shape and surface, enabled or not) and the
// world's own settings, and steps them as the engine does: the same solver iterations, the same
// rule for which bodies are swept (the game's requests copied: a launched element until its
// first contact) and when the time-of-impact pass runs. Bodies can be added, removed and given
// velocities between steps, so that the copy can replay what happened to the engine's bodies.
// `WorldWork` counts what a world did, so that two worlds can be seen to do the same work.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigid_body_2d.hpp"

namespace bench {

/// What a world did over the frames counted: sums over steps, and samples taken at block ends.
struct WorldWork {
    long steps = 0;            ///< physics steps
    long sweptSteps = 0;       ///< steps that ran the time-of-impact pass
    long bodies = 0;           ///< bodies, summed over steps
    long pairs = 0;            ///< contacts (pairs whose fattened boxes overlap), summed over steps
    long samples = 0;          ///< block-end samples
    long awake = 0;            ///< awake dynamic bodies, summed over samples
    long touching = 0;         ///< touching contacts, summed over samples
    double awakeSq = 0.0;      ///< their squares, summed: for the samples' spread
    double touchingSq = 0.0;   ///< their squares, summed
    double treeQuality = 0.0;  ///< Box2D's tree quality (node areas over the root's), summed

    /// Counts one step of `world` (constant time: nothing is walked).
    void CountStep(const b2World& world) {
        ++steps;
        sweptSteps += world.GetContinuousPhysics() ? 1 : 0;
        bodies += world.GetBodyCount();
        pairs += world.GetContactCount();
    }
    /// Walks `world` once: its awake bodies, touching contacts and tree quality.
    void Sample(const b2World& world) {
        ++samples;
        long a = 0;
        for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext()) {
            a += b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled() ? 1 : 0;
        }
        long t = 0;
        for (const b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
            t += c->IsTouching() ? 1 : 0;
        }
        awake += a;
        touching += t;
        treeQuality += world.GetTreeQuality();
        awakeSq += static_cast<double>(a) * static_cast<double>(a);
        touchingSq += static_cast<double>(t) * static_cast<double>(t);
    }
};

/// Everything needed to make a body again: its definition, its fixtures and shapes, its mass.
struct BodyCopy {
    struct Fixture {
        b2FixtureDef def;  // `def.shape` is set from the shape below when the copy is made
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2Shape::Type type = b2Shape::e_circle;
    };
    const void* owner = nullptr;  // the engine body's user data (its object)
    b2BodyDef def;
    std::vector<Fixture> fixtures;  // oldest first
    b2MassData mass{};
    bool continuous = false;  // swept as the game asked (a launched element)

    /// A copy of `b` as it is now.
    static BodyCopy Of(b2Body& b) {
        BodyCopy out;
        out.owner = reinterpret_cast<const void*>(b.GetUserData().pointer);
        b2BodyDef& def = out.def;
        def.type = b.GetType();
        def.position = b.GetPosition();
        def.angle = b.GetAngle();
        def.linearVelocity = b.GetLinearVelocity();
        def.angularVelocity = b.GetAngularVelocity();
        def.linearDamping = b.GetLinearDamping();
        def.angularDamping = b.GetAngularDamping();
        def.gravityScale = b.GetGravityScale();
        def.allowSleep = b.IsSleepingAllowed();
        def.fixedRotation = b.IsFixedRotation();
        def.bullet = b.IsBullet();
        def.awake = b.IsAwake();
        def.enabled = b.IsEnabled();
        for (const b2Fixture* f = b.GetFixtureList(); f != nullptr; f = f->GetNext()) {
            Fixture fixture;
            fixture.def.density = f->GetDensity();
            fixture.def.friction = f->GetFriction();
            fixture.def.restitution = f->GetRestitution();
            fixture.def.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.def.isSensor = f->IsSensor();
            fixture.def.filter = f->GetFilterData();
            fixture.type = f->GetType();
            if (fixture.type == b2Shape::e_circle) {
                fixture.circle = *static_cast<const b2CircleShape*>(f->GetShape());
            } else {
                fixture.polygon = *static_cast<const b2PolygonShape*>(f->GetShape());
            }
            out.fixtures.push_back(fixture);
        }
        // Box2D keeps fixtures newest first.
        std::reverse(out.fixtures.begin(), out.fixtures.end());
        b.GetMassData(&out.mass);
        out.continuous = Continuous(out.owner);
        return out;
    }
    /// Whether the game asked to sweep the body of `owner` (an object).
    static bool Continuous(const void* owner) {
        const auto* object = static_cast<const host::Object*>(owner);
        const host::RigidBody2D* rb =
            object != nullptr ? object->GetComponent<host::RigidBody2D>() : nullptr;
        return rb != nullptr && rb->Continuous();
    }
};

class Box2DMirror {
  public:
    /// Copies every body of `source`, oldest first, so that Box2D lists them alike, and the
    /// world's settings (sleeping, warm starting, sub-stepping, gravity).
    explicit Box2DMirror(b2World& source) : world_(source.GetGravity()) {
        world_.SetAllowSleeping(source.GetAllowSleeping());
        world_.SetWarmStarting(source.GetWarmStarting());
        world_.SetSubStepping(source.GetSubStepping());
        std::vector<b2Body*> bodies;
        for (b2Body* b = source.GetBodyList(); b != nullptr; b = b->GetNext()) {
            bodies.push_back(b);
        }
        std::reverse(bodies.begin(), bodies.end());
        std::vector<b2Body*> copies;
        for (b2Body* b : bodies) {
            copies.push_back(Add(BodyCopy::Of(*b)));
        }
        CopyFatBoxes(source, bodies, copies);
        world_.SetContactListener(&listener_);
    }
    /// Copies the bodies of `engine`'s physics world.
    explicit Box2DMirror(host::Engine& engine)
        : Box2DMirror(host::PhysicsWorld::Of(engine).NativeWorld()) {}
    Box2DMirror(const Box2DMirror&) = delete;
    Box2DMirror& operator=(const Box2DMirror&) = delete;

    /// One step of 1/60 s, as the engine's physics phase takes it.
    void Step() {
        listener_.begun.clear();
        // As the engine: the time-of-impact pass runs only in steps with a swept body.
        world_.SetContinuousPhysics(sweepNext_);
        world_.Step(host::Engine::kDeltaTime, 8, 3);
        // The engine chooses the next step's sweeps right after the step, before the game
        // hears of the step's contacts: a launched element is still swept then, so the next
        // step runs the pass too.
        sweepNext_ = false;
        for (Moving& m : dynamic_) {
            sweepNext_ = ApplySweep(m) || sweepNext_;
        }
        // The game stops sweeping a launched element at its first contact.
        for (b2Contact* c : listener_.begun) {
            for (b2Body* b : {c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()}) {
                if (const std::uintptr_t index = b->GetUserData().pointer; index != 0) {
                    Moving& m = dynamic_[index - 1];
                    if (m.continuous) {
                        m.continuous = false;
                        ApplySweep(m);
                    }
                }
            }
        }
    }
    /// Makes every copy what its engine body in `source` is now (place, velocity, awake state,
    /// sweep), drops the copies whose engine body is gone and copies new engine bodies and
    /// those whose type, shapes or mass changed. The bare world keeps its own broad phase,
    /// contacts and memory, shaped by its steps as the engine's are: a world made anew has a
    /// tree built in one go, whose queries cost more than in a tree that moving boxes reshape
    /// step by step (Box2D's tree quality 210-240 against the engine's 150-180 at 3000).
    void Follow(b2World& source) {
        std::unordered_set<const void*> present;
        std::vector<b2Body*> fresh;
        for (b2Body* b = source.GetBodyList(); b != nullptr; b = b->GetNext()) {
            const void* owner = reinterpret_cast<const void*>(b->GetUserData().pointer);
            present.insert(owner);
            const auto it = byOwner_.find(owner);
            if (it == byOwner_.end() || !SameMake(*b, *it->second)) {
                Remove(owner);
                fresh.push_back(b);
                continue;
            }
            b2Body& copy = *it->second;
            if (copy.GetPosition() != b->GetPosition() || copy.GetAngle() != b->GetAngle()) {
                copy.SetTransform(b->GetPosition(), b->GetAngle());
            }
            if (copy.GetLinearVelocity() != b->GetLinearVelocity()) {
                copy.SetLinearVelocity(b->GetLinearVelocity());
            }
            if (copy.GetAngularVelocity() != b->GetAngularVelocity()) {
                copy.SetAngularVelocity(b->GetAngularVelocity());
            }
            if (copy.IsAwake() != b->IsAwake()) {
                copy.SetAwake(b->IsAwake());
            }
            if (const std::uintptr_t index = copy.GetUserData().pointer; index != 0) {
                dynamic_[index - 1].continuous = BodyCopy::Continuous(owner);
            }
        }
        std::vector<const void*> gone;
        for (const auto& [owner, copy] : byOwner_) {
            if (!present.contains(owner)) {
                gone.push_back(owner);
            }
        }
        for (const void* owner : gone) {
            Remove(owner);
        }
        std::reverse(fresh.begin(), fresh.end());
        for (b2Body* b : fresh) {
            Add(BodyCopy::Of(*b));
        }
        std::vector<b2Body*> bodies;
        std::vector<b2Body*> copies;
        for (b2Body* b = source.GetBodyList(); b != nullptr; b = b->GetNext()) {
            bodies.push_back(b);
            copies.push_back(byOwner_.at(reinterpret_cast<const void*>(b->GetUserData().pointer)));
        }
        CopyFatBoxes(source, bodies, copies);
        sweepNext_ = false;
        for (const Moving& m : dynamic_) {
            sweepNext_ = ApplySweep(m) || sweepNext_;
        }
    }
    /// Makes a body as `copy` describes it.
    b2Body* Add(const BodyCopy& copy) {
        b2Body* body = world_.CreateBody(&copy.def);
        float halfSize = std::numeric_limits<float>::max();
        for (const BodyCopy::Fixture& f : copy.fixtures) {
            b2FixtureDef def = f.def;
            def.shape = f.type == b2Shape::e_circle ? static_cast<const b2Shape*>(&f.circle)
                                                    : static_cast<const b2Shape*>(&f.polygon);
            body->CreateFixture(&def);
            halfSize = std::min(halfSize, HalfSize(*def.shape));
        }
        if (copy.def.type == b2_dynamicBody) {
            body->SetMassData(&copy.mass);
            // The copy's user data is its place in `dynamic_`, plus one (0: not moving).
            body->GetUserData().pointer = dynamic_.size() + 1;
            dynamic_.push_back({copy.owner, body, halfSize, copy.continuous});
            sweepNext_ = ApplySweep(dynamic_.back()) || sweepNext_;
        }
        byOwner_[copy.owner] = body;
        return body;
    }
    /// Destroys the copy of the engine body whose user data is `owner`, if there is one.
    void Remove(const void* owner) {
        const auto it = byOwner_.find(owner);
        if (it == byOwner_.end()) {
            return;
        }
        b2Body* body = it->second;
        byOwner_.erase(it);
        if (const std::uintptr_t index = body->GetUserData().pointer; index != 0) {
            dynamic_[index - 1] = dynamic_.back();
            dynamic_[index - 1].copy->GetUserData().pointer = index;
            dynamic_.pop_back();
        }
        world_.DestroyBody(body);
    }
    /// Gives the copy of `owner`'s body a velocity (waking it, as the engine's rigid body
    /// does) and the game's sweep request.
    void SetVelocity(const void* owner, b2Vec2 velocity, bool continuous) {
        const auto it = byOwner_.find(owner);
        if (it == byOwner_.end()) {
            return;
        }
        b2Body* body = it->second;
        body->SetLinearVelocity(velocity);
        if (velocity.x != 0.0f || velocity.y != 0.0f) {
            body->SetAwake(true);
        }
        if (const std::uintptr_t index = body->GetUserData().pointer; index != 0) {
            Moving& m = dynamic_[index - 1];
            m.continuous = continuous;
            sweepNext_ = ApplySweep(m) || sweepNext_;
        }
    }
    /// Positions of the moving bodies, oldest first (a removal moves the newest into its place).
    std::vector<b2Vec2> DynamicPositions() const {
        std::vector<b2Vec2> out;
        for (const Moving& m : dynamic_) {
            out.push_back(m.copy->GetPosition());
        }
        return out;
    }
    /// The world stepped.
    const b2World& World() const { return world_; }

  private:
    // Whether `copy` was made as `b` is made now: type, enabled, mass and every fixture.
    static bool SameMake(b2Body& b, b2Body& copy) {
        if (b.GetType() != copy.GetType() || b.IsEnabled() != copy.IsEnabled() ||
            b.GetMass() != copy.GetMass() || b.IsSleepingAllowed() != copy.IsSleepingAllowed()) {
            return false;
        }
        const b2Fixture* f = b.GetFixtureList();
        const b2Fixture* g = copy.GetFixtureList();
        for (; f != nullptr && g != nullptr; f = f->GetNext(), g = g->GetNext()) {
            if (f->GetType() != g->GetType() || f->IsSensor() != g->IsSensor() ||
                f->GetFriction() != g->GetFriction() ||
                f->GetRestitution() != g->GetRestitution()) {
                return false;
            }
            if (f->GetType() == b2Shape::e_circle) {
                const auto& c = *static_cast<const b2CircleShape*>(f->GetShape());
                const auto& d = *static_cast<const b2CircleShape*>(g->GetShape());
                if (c.m_radius != d.m_radius || c.m_p != d.m_p) {
                    return false;
                }
            } else {
                const auto& c = *static_cast<const b2PolygonShape*>(f->GetShape());
                const auto& d = *static_cast<const b2PolygonShape*>(g->GetShape());
                if (c.m_count != d.m_count || c.m_radius != d.m_radius) {
                    return false;
                }
                for (int i = 0; i < c.m_count; ++i) {
                    if (c.m_vertices[i] != d.m_vertices[i]) {
                        return false;
                    }
                }
            }
        }
        return f == nullptr && g == nullptr;
    }
    struct Moving {
        const void* owner;  // the engine body's object
        b2Body* copy;
        float halfSize;   // smallest half-extent of its shapes, world units
        bool continuous;  // swept as the game asked of its engine body (a launched element)
    };
    // The engine's sweep rule: bodies the game asked to sweep, and those faster than their own
    // half-size per step. True when the body is swept and moves.
    bool ApplySweep(const Moving& m) {
        b2Body* body = m.copy;
        if (!body->IsAwake() || !body->IsEnabled()) {
            return false;
        }
        const float reach = m.halfSize / host::Engine::kDeltaTime;
        const bool sweep =
            m.continuous || body->GetLinearVelocity().LengthSquared() > reach * reach;
        if (sweep != body->IsBullet()) {
            body->SetBullet(sweep);
        }
        return sweep;
    }
    // Box2D keeps each shape's box in its broad phase fattened by a margin and stretched the
    // way the shape last moved, and two shapes are a pair (a contact, tested every step) while
    // their fat boxes overlap. A fresh world's boxes hold no motion yet, so each copy's box is
    // set to its engine body's: both worlds then start with the same pairs.
    void CopyFatBoxes(const b2World& source, const std::vector<b2Body*>& bodies,
                      const std::vector<b2Body*>& copies) {
        const std::unordered_map<const b2Fixture*, int32> from = Proxies(source);
        const std::unordered_map<const b2Fixture*, int32> to = Proxies(world_);
        const b2BroadPhase& sourcePhase = source.GetContactManager().m_broadPhase;
        // The world is this mirror's own; Box2D offers its broad phase only read-only.
        auto& phase = const_cast<b2BroadPhase&>(world_.GetContactManager().m_broadPhase);
        std::vector<std::pair<int32, b2AABB>> boxes;  // each copy's proxy, its engine box
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const b2Fixture* f = bodies[i]->GetFixtureList();
            const b2Fixture* g = copies[i]->GetFixtureList();
            for (; f != nullptr && g != nullptr; f = f->GetNext(), g = g->GetNext()) {
                const auto a = from.find(f);
                const auto b = to.find(g);
                if (a != from.end() && b != to.end()) {  // a disabled body has no proxies
                    boxes.emplace_back(b->second, sourcePhase.GetFatAABB(a->second));
                }
            }
        }
        const b2Vec2 away(1.0e6f, 1.0e6f);
        const b2Vec2 margin(b2_aabbExtension, b2_aabbExtension);
        for (const auto& [proxy, box] : boxes) {
            const b2AABB& now = phase.GetFatAABB(proxy);
            if (box.lowerBound == now.lowerBound && box.upperBound == now.upperBound) {
                continue;
            }
            // Moved away first, so that the tree takes the box as given instead of keeping
            // the one it has when that already holds the shape.
            b2AABB far = box;
            far.lowerBound += away;
            far.upperBound += away;
            phase.MoveProxy(proxy, far, b2Vec2_zero);
            b2AABB shape;
            shape.lowerBound = box.lowerBound + margin;
            shape.upperBound = box.upperBound - margin;
            phase.MoveProxy(proxy, shape, b2Vec2_zero);
        }
    }
    // Every proxy of `world`'s broad phase, by its fixture (the shapes here have one child).
    static std::unordered_map<const b2Fixture*, int32> Proxies(const b2World& world) {
        struct Walk {
            const b2BroadPhase& phase;
            std::unordered_map<const b2Fixture*, int32> out;
            bool QueryCallback(int32 id) {
                const auto* proxy = static_cast<const b2FixtureProxy*>(phase.GetUserData(id));
                out[proxy->fixture] = id;
                return true;
            }
        };
        Walk walk{world.GetContactManager().m_broadPhase, {}};
        b2AABB everywhere;
        everywhere.lowerBound.Set(-b2_maxFloat, -b2_maxFloat);
        everywhere.upperBound.Set(b2_maxFloat, b2_maxFloat);
        walk.phase.Query(&walk, everywhere);
        return walk.out;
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
    std::vector<Moving> dynamic_;
    bool sweepNext_ = false;  // some moving body is swept in the next step
    std::unordered_map<const void*, b2Body*> byOwner_;
};

}  // namespace bench
