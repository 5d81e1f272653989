#pragma once
// An orthographic camera: converts between screen pixels (origin bottom-left, y up) and world
// units around the camera object's position.

#include "host/core/component.hpp"
#include "host/core/vec.hpp"

namespace host {

class Engine;

template <class C>
class TypeDescription;

class Camera final : public Component {
  public:
    float orthographicSize = 5.0f;             ///< half the visible height, world units
    Color background{0.0f, 0.0f, 0.0f, 1.0f};  ///< colour behind everything

    /// World point seen at screen point (x, y) pixels; z of the result is `screen.z`.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Screen point in pixels where world point `world` is seen (z kept).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Visible width and height in world units.
    Vec2 ViewSize() const;

    /// The camera of `engine`'s scene: the first active camera on an object tagged
    /// "MainCamera", else the first active camera; null when there is none.
    static Camera* Main(const Engine& engine);

    static void Describe(TypeDescription<Camera>& d);
};

}  // namespace host
