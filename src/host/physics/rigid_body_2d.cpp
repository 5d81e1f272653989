/*
 * Keeps one Box2D body in agreement with a component's settings and with the colliders on its
 * object. Before Awake the setters only store fields; CreateBody turns the stored values into a
 * body, and from then on the setters write to that body as well. SyncShapes builds or reshapes the
 * fixtures, then reapplies mass and the sweep rule, which both depend on the shapes. The index
 * moving_ is shared with the world, which rewrites it when another body's entry is removed. A
 * collider that wakes on an object without a body attaches a static one.
 */
#include "host/physics/rigid_body_2d.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <box2d/box2d.h>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/physics/collider_2d.hpp"
#include "host/physics/physics_world.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

namespace {

b2BodyType ToBox2D(RigidBody2D::BodyType t) {
    switch (t) {
        case RigidBody2D::BodyType::Dynamic:
            return b2_dynamicBody;
        case RigidBody2D::BodyType::Kinematic:
            return b2_kinematicBody;
        case RigidBody2D::BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enumerators, which is treated as dynamic.
    return b2_dynamicBody;
}

}  // namespace

// The entry leaves the moving list first, because the world's step goes through the body pointer
// of each entry; destroying the body then takes its fixtures along.
RigidBody2D::~RigidBody2D() {
    if (body_ != nullptr) {
        if (moving_ >= 0) {
            world_->RemoveMoving(moving_);
        }
        body_->GetWorld()->DestroyBody(body_);
    }
}

void RigidBody2D::Describe(TypeDescription<RigidBody2D>& d) {
    d.CountsToward("bodies", limits::kSceneBodies);
    d.Field("bodyType", &RigidBody2D::type_);
    d.Field("mass", &RigidBody2D::mass_).Positive(limits::kMass);
    d.Field("linearDamping", &RigidBody2D::damping_).Range(0.0, 1000.0);
    // Bound to the starting velocity, which CreateBody reads once; when there is a body,
    // Velocity() reports the body's own.
    d.Field("velocity", &RigidBody2D::velocityBeforeAwake_).Range(-limits::kSpeed, limits::kSpeed);
}

void RigidBody2D::Awake() {
    if (body_ == nullptr) {
        CreateBody();
    }
}

// The order matters: FollowMoves needs both world_ and body_, and SyncShapes must follow it
// because ChooseSweep stores its rule in the entry that FollowMoves adds. A fresh entry has a
// reach of 0, so without that rule any speed above zero would count as fast.
void RigidBody2D::CreateBody() {
    const Vec3 p = GetObject().Position();
    b2BodyDef def;
    def.type = ToBox2D(type_);
    def.position.Set(p.x, p.y);
    def.fixedRotation = true;
    def.linearDamping = damping_;
    def.linearVelocity.Set(velocityBeforeAwake_.x, velocityBeforeAwake_.y);
    def.enabled = GetObject().ActiveInHierarchy();
    // The object, not this component: a contact report needs the object and nothing else.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&GetObject());
    world_ = &PhysicsWorld::Of(GetEngine());
    body_ = world_->NativeWorld().CreateBody(&def);
    FollowMoves();
    SyncShapes();
}

// Pairs collider i with fixture i. Colliders A, B make fixtures that Box2D lists as B, A;
// reversing that list restores A, B. Does nothing before the body exists, since CreateBody calls
// it then.
void RigidBody2D::SyncShapes() {
    if (body_ == nullptr) {
        return;
    }
    std::vector<const Collider2D*> colliders;
    for (const auto& c : GetObject().Components()) {
        if (const auto* col = dynamic_cast<const Collider2D*>(c.get())) {
            colliders.push_back(col);
        }
    }
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        fixtures.push_back(f);
    }
    // Box2D keeps fixtures newest first.
    std::reverse(fixtures.begin(), fixtures.end());
    // Reshaping in place keeps touching contacts alive; only a changed set of colliders
    // rebuilds the fixtures.
    const bool rebuild = fixtures.size() != colliders.size();
    if (rebuild) {
        for (b2Fixture* f : fixtures) {
            body_->DestroyFixture(f);
        }
        fixtures.clear();
    }
    const Vec3 scale = GetObject().LossyScale();
    // Magnitudes only: a negative scale (a flip) changes neither sizes nor offsets.
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    // With no shape this stays at the float maximum, the squared reach in ChooseSweep overflows to
    // infinity, and no speed counts as fast.
    halfSize_ = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Collider2D* col = colliders[i];
        const b2Vec2 offset(col->offset.x * sx, col->offset.y * sy);
        b2CircleShape circleShape;
        b2PolygonShape boxShape;
        b2Shape* shape = nullptr;
        if (const auto* circle = dynamic_cast<const CircleCollider2D*>(col)) {
            // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at
            // scale 2 by 3 gives 1.5. The floor keeps a zero scale from making an empty shape.
            circleShape.m_radius = std::max(0.001f, circle->radius * std::max(sx, sy));
            circleShape.m_p = offset;
            shape = &circleShape;
            halfSize_ = std::min(halfSize_, circleShape.m_radius);
        } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(col)) {
            // The collider holds full widths and Box2D takes halves: size 4 by 1 at scale 1 gives
            // 2 and 0.5, and the thin side, 0.5, is what halfSize_ keeps.
            const float hx = std::max(0.001f, box->size.x * sx * 0.5f);
            const float hy = std::max(0.001f, box->size.y * sy * 0.5f);
            boxShape.SetAsBox(hx, hy, offset, 0.0f);
            shape = &boxShape;
            halfSize_ = std::min({halfSize_, hx, hy});
        }
        if (shape == nullptr) {
            continue;
        }
        if (!rebuild && fixtures[i]->GetType() == shape->GetType()) {
            if (shape->GetType() == b2Shape::e_circle) {
                *static_cast<b2CircleShape*>(fixtures[i]->GetShape()) = circleShape;
            } else {
                *static_cast<b2PolygonShape*>(fixtures[i]->GetShape()) = boxShape;
            }
            // The collider's surface may have changed since the fixture was made.
            fixtures[i]->SetFriction(col->friction);
            fixtures[i]->SetRestitution(col->bounciness);
            fixtures[i]->SetSensor(col->isTrigger);
            continue;
        }
        b2FixtureDef fd;
        fd.density = 1.0f;
        fd.friction = col->friction;
        fd.restitution = col->bounciness;
        fd.restitutionThreshold = 0.5f;
        fd.isSensor = col->isTrigger;
        fd.shape = shape;
        // The mark lives on the fixture, so a new one needs it again, or contacts would be queued
        // as unheard by this object.
        PhysicsWorld::MarkHeard(*body_->CreateFixture(&fd), GetObject().HearsContacts());
    }
    if (!rebuild) {
        // Shapes changed in place keep their old bounds in Box2D's broad phase until the body
        // moves, and a static body never moves: re-placing it refreshes them now.
        body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    }
    // Wakes the body before ChooseSweep below, because ApplySweep reports a sweep only for an
    // awake body.
    body_->SetAwake(true);
    // Box2D recomputes the mass from density when fixtures are added or destroyed, so the chosen
    // mass has to be written after them.
    SetMass(mass_);
    ChooseSweep();  // the half-size may have changed
}

// Only x and y reach the body, and its velocity is kept: a moved object goes on at the same speed
// from its new place.
void RigidBody2D::OnTransformChanged() {
    if (body_ == nullptr) {
        return;
    }
    const Vec3 p = GetObject().Position();
    body_->SetTransform(b2Vec2(p.x, p.y), 0.0f);
    body_->SetAwake(true);
}

// Disabling a body drops its contacts in Box2D, so a pair that still overlaps when it is enabled
// begins its contact anew.
void RigidBody2D::OnActiveChanged() {
    if (body_ != nullptr) {
        body_->SetEnabled(GetObject().ActiveInHierarchy());
        ChooseSweep();  // a body shown again keeps its speed
    }
}

// Does nothing when the list already agrees, as in a change from dynamic to kinematic.
void RigidBody2D::FollowMoves() {
    const bool moves = type_ != BodyType::Static;
    if (moves && moving_ < 0) {
        moving_ = world_->AddMoving(*body_, GetObject(), *this);
    } else if (!moves && moving_ >= 0) {
        world_->RemoveMoving(moving_);
        // Must come after the call: if this entry is the last in the list, RemoveMoving writes the
        // index back into this same component.
        moving_ = -1;
    }
}

// Reach is the speed that covers the half-size in one step: 0.5 units at a step of 1/50 s would
// give 25 units per second, compared squared as 625. Needs a body.
void RigidBody2D::ChooseSweep() {
    const float reach = halfSize_ / Engine::kDeltaTime;
    if (moving_ >= 0) {
        world_->SetSweepRule(moving_, reach * reach, continuous_);
    }
    if (PhysicsWorld::ApplySweep(*body_, reach * reach, continuous_)) {
        // The world decides on its time-of-impact pass from what the last step saw, so a sweep
        // that arises between steps must be announced or the next step may run without it.
        world_->NoteSwept();
    }
}

void RigidBody2D::SetContinuous(bool on) {
    continuous_ = on;
    if (body_ != nullptr) {
        ChooseSweep();
    }
}

Vec2 RigidBody2D::Velocity() const {
    if (body_ == nullptr) {
        return velocityBeforeAwake_;
    }
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
    if (body_ == nullptr) {
        velocityBeforeAwake_ = velocity;
        return;
    }
    body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
    // A zero velocity leaves a sleeping body asleep; any other wakes it before ChooseSweep looks
    // at it.
    if (velocity.x != 0.0f || velocity.y != 0.0f) {
        body_->SetAwake(true);
    }
    ChooseSweep();
}

// A force added before the body exists is dropped, not stored.
void RigidBody2D::AddForce(Vec2 force) {
    if (body_ != nullptr) {
        body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
    }
}

// The mass is remembered for other body types too, and SetBodyType applies it when the body
// becomes dynamic.
void RigidBody2D::SetMass(float mass) {
    mass_ = mass;
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) {
        return;
    }
    b2MassData md;
    // Box2D replaces a mass of zero or less with 1, so the floor keeps a tiny mass tiny. The
    // centre stays at the object's position even when a collider is offset, and no inertia is
    // needed without rotation.
    md.mass = std::max(mass, 0.0001f);
    md.center.SetZero();
    md.I = 0.0f;
    body_->SetMassData(&md);
}

void RigidBody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (body_ == nullptr) {
        return;
    }
    body_->SetType(ToBox2D(type));
    FollowMoves();
    ChooseSweep();
    // Box2D's type change recomputes the mass from the fixtures, so the chosen one is put back.
    SetMass(mass_);
}

void RigidBody2D::SetLinearDamping(float damping) {
    damping_ = damping;
    if (body_ != nullptr) {
        body_->SetLinearDamping(damping);
    }
}

// Either order of waking works: if the rigid body has not woken yet, SyncShapes returns at once
// and CreateBody collects this collider later.
void Collider2D::Awake() {
    if (auto* existing = GetObject().GetComponent<RigidBody2D>()) {
        // A collider added after its body was made (AddComponent in code) shapes it now.
        existing->SyncShapes();
        return;
    }
    auto body = MakeComponent<RigidBody2D>();
    // Set before attaching, while there is no body: only the type is stored, and the body is then
    // created static.
    body->SetBodyType(RigidBody2D::BodyType::Static);
    AttachComponent(GetObject(), std::move(body), true);
}

void CircleCollider2D::Describe(TypeDescription<CircleCollider2D>& d) {
    d.CountsToward("colliders", limits::kSceneColliders);
    // Radius and offset are values before scaling; SyncShapes multiplies them by the object's
    // scale.
    d.Field("radius", &CircleCollider2D::radius).Positive(limits::kSize);
    d.Field("offset", &CircleCollider2D::offset).Range(-limits::kSize, limits::kSize);
    d.Field("friction", &CircleCollider2D::friction).Range(0.0, 1.0);
    d.Field("bounciness", &CircleCollider2D::bounciness).Range(0.0, 1.0);
    d.Field("isTrigger", &CircleCollider2D::isTrigger);
}

void BoxCollider2D::Describe(TypeDescription<BoxCollider2D>& d) {
    d.CountsToward("colliders", limits::kSceneColliders);
    // Full width and height, not half-extents.
    d.Field("size", &BoxCollider2D::size).Positive(limits::kSize);
    d.Field("offset", &BoxCollider2D::offset).Range(-limits::kSize, limits::kSize);
    d.Field("friction", &BoxCollider2D::friction).Range(0.0, 1.0);
    d.Field("bounciness", &BoxCollider2D::bounciness).Range(0.0, 1.0);
    d.Field("isTrigger", &BoxCollider2D::isTrigger);
}

}  // namespace host
