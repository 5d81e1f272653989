#pragma once
// The 2D physics world (Box2D underneath, zero gravity). Begin-contacts are queued during a
// step and handed out after it, because the world may not be changed while it steps.

#include <memory>
#include <vector>

namespace host {

class Object;
class RigidBody2D;

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One begin-contact between two objects' colliders; the objects live at least until the
    /// end of the frame of the step (the engine frees objects only then).
    struct Contact {
        Object* a;
        Object* b;
    };

    /// Advances the world by `seconds` and moves every moving body's object along; contacts of
    /// an earlier step that were not taken are dropped.
    void Step(float seconds);
    /// The contacts that began during the last step, in the order they began; clears them.
    std::vector<Contact> TakeContacts();
    /// Number of bodies in the world.
    int BodyCount() const;

    /// The Box2D world (for the physics components' implementation only).
    void* NativeWorld() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
