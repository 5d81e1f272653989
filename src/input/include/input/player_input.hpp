#pragma once
// A test control for trying out physics without touch: pushes the rigid body of its own object
// with the four arrow keys, each held key adding one continuous force for the frame.

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/physics/rigid_body_2d.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class PlayerInput : public host::Component {
  public:
    /// The force of one held key is this many times `force`.
    static constexpr float kForceFactor = 10.0f;

    /// Looks up the rigid body on this object.
    void Awake() override;
    /// Adds one force per held arrow key: right, left, up, down, in that order.
    void Update() override;

    static void Describe(host::TypeDescription<PlayerInput>& d);

  private:
    float force = 0.0f;               ///< strength of the push; negative reverses the keys
    host::Ref<host::RigidBody2D> rb;  ///< the rigid body of this object
};

}  // namespace cauldron
