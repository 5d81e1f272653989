#pragma once
// Colliders give a rigid body its shape. Sizes are in world units before the object's scale.

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

template <class C>
class TypeDescription;

class Collider2D : public Component {
  public:
    /// Gives the object a static rigid body when it has none, else reshapes the body it has.
    void Awake() override;

    Vec2 offset;              ///< centre relative to the object, world units
    float friction = 0.2f;    ///< Coulomb friction, 0–1
    float bounciness = 0.5f;  ///< restitution, 0 (no bounce) to 1 (elastic)
    bool isTrigger = false;   ///< touches are reported but nothing is pushed apart
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;  ///< world units, scaled by the larger of the object's x and y scale
    static void Describe(TypeDescription<CircleCollider2D>& d);
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1.0f, 1.0f};  ///< full width and height, world units, scaled with the object
    static void Describe(TypeDescription<BoxCollider2D>& d);
};

}  // namespace host
