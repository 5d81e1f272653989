/*
 * Pushes an object's rigid body with the arrow keys. The body is looked up once, in Awake, which
 * throws if there is none; each Update then adds one force per held key.
 */
#include "input/player_input.hpp"

#include <stdexcept>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

using host::Key;
using host::Vec2;

void PlayerInput::Awake() {
    host::RigidBody2D* body = GetObject().GetComponent<host::RigidBody2D>();
    if (body == nullptr) {
        throw std::runtime_error("PlayerInput on \"" + GetObject().name +
                                 "\" needs a RigidBody2D on the same object; add one in the "
                                 "scene");
    }
    rb = host::Ref<host::RigidBody2D>(*body);
}

void PlayerInput::Update() {
    // Without a body (reported once at creation) there is nothing to push.
    if (!rb) {
        return;
    }
    const host::Input& input = GetEngine().GetInput();
    const float push = force * kForceFactor;
    // The four tests are independent, so opposite keys cancel out, while Right with Up pushes
    // diagonally, about 1.41 times as hard.
    if (input.GetKey(Key::Right)) {
        rb->AddForce(Vec2{push, 0.0f});
    }
    if (input.GetKey(Key::Left)) {
        rb->AddForce(Vec2{-push, 0.0f});
    }
    if (input.GetKey(Key::Up)) {
        rb->AddForce(Vec2{0.0f, push});
    }
    if (input.GetKey(Key::Down)) {
        rb->AddForce(Vec2{0.0f, -push});
    }
}

void PlayerInput::Describe(host::TypeDescription<PlayerInput>& d) {
    // The range admits negative values, and a negative force reverses every arrow.
    d.Field("force", &PlayerInput::force).Range(-host::limits::kSpeed, host::limits::kSpeed);
}

}  // namespace cauldron
