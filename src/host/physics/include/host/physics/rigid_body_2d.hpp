#pragma once
// A 2D rigid body: velocity, mass, body type, linear damping and continuous forces. Its shape
// comes from the colliders on the same object; a collider without a rigid body gets a static
// one. Bodies never rotate.

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

class b2Body;

namespace host {

class PhysicsWorld;
template <class C>
class TypeDescription;

class RigidBody2D final : public Component {
  public:
    enum class BodyType { Dynamic, Kinematic, Static };

    RigidBody2D() = default;
    ~RigidBody2D() override;

    /// Creates the body with the colliders on this object.
    void Awake() override;

    /// Velocity in world units per second.
    Vec2 Velocity() const;
    /// Sets the velocity in world units per second.
    void SetVelocity(Vec2 velocity);
    /// Adds a force (mass × units/s²) that acts through the next physics step only.
    void AddForce(Vec2 force);
    /// Mass in mass units (default 1).
    float Mass() const { return mass_; }
    /// Sets the mass; forces then accelerate the body less.
    void SetMass(float mass);
    /// Dynamic, kinematic or static.
    BodyType Type() const { return type_; }
    /// Changes the body type; a static body stops and is no longer moved, but still collides.
    void SetBodyType(BodyType type);
    /// Linear damping per second.
    float LinearDamping() const { return damping_; }
    /// Sets the linear damping per second.
    void SetLinearDamping(float damping);
    /// True when the body is swept between steps against every body in its way, moving or not,
    /// so that it cannot pass through one (a body that is not swept moves less than its own
    /// half-size per step, too little to pass through anything).
    bool Continuous() const { return continuous_; }
    /// Asks for that sweep, for a body that must not miss a moving one (a launched element);
    /// a body that moves farther than its own half-size in one step is swept without asking.
    void SetContinuous(bool on);

    static void Describe(TypeDescription<RigidBody2D>& d);

    /// Re-reads the colliders on this object (shape, size, friction, bounciness, trigger);
    /// call it after changing a collider's fields in code.
    void SyncShapes();

    /// The object was moved (not by the physics step): the body is placed where it now is.
    void OnTransformChanged() override;

  private:
    friend class PhysicsWorld;
    // The object was rescaled or shown/hidden: the body follows.
    void OnScaleChanged() override { SyncShapes(); }
    void OnActiveChanged() override;
    // Sets the bullet flag by the sweep rule (asked, or fast enough to pass through another
    // body in one step) and hands the rule to the world, which applies it after each step;
    // called on every change of speed, shape or ask.
    void ChooseSweep();
    // Keeps the world's list of moving bodies in step with the body type.
    void FollowMoves();
    void CreateBody();

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float damping_ = 0.0f;
    b2Body* body_ = nullptr;         // owned by the world; destroyed with this component
    PhysicsWorld* world_ = nullptr;  // the world of `body_`; it outlives every body
    int moving_ = -1;                // index in the world's moving bodies; -1 while static
    Vec2 velocityBeforeAwake_;
    bool continuous_ = false;
    float halfSize_ = 0.0f;  // smallest half-extent of the shapes, world units
};

}  // namespace host
