#pragma once
// The 2D physics world (Box2D underneath, zero gravity). Begin-contacts are queued during a
// step and handed out after it, because the world may not be changed while it steps. The
// engine steps it as its `Simulation`; the first body of an engine creates it.

#include <cstddef>
#include <memory>
#include <vector>

#include "host/core/simulation.hpp"
#include "host/core/vec.hpp"

class b2Body;
class b2Fixture;
class b2World;

namespace host {

class Engine;
class Object;
class RigidBody2D;

class PhysicsWorld final : public Simulation {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The world of `engine`, created and handed to the engine on first use.
    static PhysicsWorld& Of(Engine& engine);

    /// Advances the world by `seconds` and moves every moving body's object along; contacts of
    /// an earlier step that were not taken are dropped.
    void Step(float seconds) override;
    /// The contacts that began during the last step, in the order they began; clears them.
    const std::vector<Contact>& TakeContacts() override;
    /// Adds every body (position, angle, velocities, flags), every contact and every
    /// broad-phase proxy to `record`, in Box2D's own list order, which follows the order
    /// bodies were made and destroyed.
    void RecordState(StateRecord& record) const override;
    /// The step copies the place of `object`'s body to it again from now on.
    void StoppedFollowing(Object& object) override;
    /// Marks the fixtures of `object`'s body as heard, so that its contacts are delivered.
    void StartedHearingContacts(Object& object) override;
    /// Number of bodies in the world.
    int BodyCount() const;
    /// Appends to `out` the object of every body with a shape whose box in the broad phase
    /// (the shape's bounds, a little enlarged) overlaps the square of half-side `halfSide`
    /// around `center` (world units), each once and in no set order. A first sift that reads
    /// no object: every object with a circle centred on it within `halfSide` of `center` is
    /// among them.
    void ObjectsNear(Vec2 center, float halfSide, std::vector<Object*>& out) const;
    /// The Box2D world: for this room's components, and for benchmarks that copy its bodies.
    b2World& NativeWorld();

  private:
    friend class RigidBody2D;
    // A body the step moves (dynamic or kinematic), whose object follows it after each step;
    // returns its index, which changes only through `RemoveMoving` of another.
    int AddMoving(b2Body& body, Object& object, RigidBody2D& owner);
    // Drops moving body `index`; the last one takes its index.
    void RemoveMoving(int index);
    // The sweep rule of moving body `index`: swept above `reach2` (units/s, squared) or when
    // `continuous`.
    void SetSweepRule(int index, float reach2, bool continuous);
    // Sets the bullet flag of `body` by that rule; true when the body is swept.
    static bool ApplySweep(b2Body& body, float reach2, bool continuous);
    // A body will be swept in the next step: that step runs Box2D's time-of-impact pass.
    void NoteSwept();
    // True when `body`, moving at `speed2` (its linear speed squared, (units/s)²), is slow
    // enough that the next step may put it to sleep.
    static bool MaySleepNextStep(const b2Body& body, float speed2);
    // After a step, the pull of moving body `i` whose object copies its place (or starts or
    // stops following it); applies its sweep rule and returns true when it is swept.
    bool PullObject(std::size_t i);

    // Marks `fixture` (in its user data) as one whose body's object hears contacts, or not;
    // the step reads the mark of each contact's two fixtures instead of their objects.
    static void MarkHeard(b2Fixture& fixture, bool heard);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
