#pragma once
// One finger dragging one element like a slingshot: the touch-down point is the anchor, the
// element is pulled back to it every frame, and the aim point is the finger mirrored through it.

#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "host/render/line_renderer.hpp"

namespace cauldron {

class ElementController;

class Gesture {
  public:
    /// Starts a drag of `element` by finger `touchId`; `posLaunch` and `posOrigin` in world
    /// units. `posTarget` starts at `posOrigin` until the first write of `PosLaunch`.
    Gesture(int touchId, host::Object& element, host::Vec3 posLaunch, host::Vec3 posOrigin);

    int touchId = 0;                          ///< finger id of the touch that owns the drag
    host::Ref<host::Object> element;          ///< the element being dragged
    host::Ref<ElementController> cElement;    ///< the element's controller, looked up once
    host::Ref<host::RigidBody2D> rdElement;   ///< the element's body, looked up once
    host::Ref<host::LineRenderer> lrElement;  ///< the element's band, looked up once
    host::Vec3 posOrigin;                     ///< touch-down point, the anchor (world units)
    host::Vec3 posTarget;                     ///< aim point: the finger mirrored through the anchor

    /// The finger's latest world point.
    host::Vec3 PosLaunch() const { return _posLaunch; }
    /// Stores the finger's world point and recomputes `posTarget` (2 × anchor − finger).
    void SetPosLaunch(host::Vec3 value);
    /// Redraws the band from the element to `fingerPosition` with the registry's widths.
    void UpdateLineRenderer(host::Vec3 fingerPosition);
    /// Sets the element's velocity to (anchor − position) per second, for this frame.
    void AttractToOrigin();
    /// Sets the velocity to (aim − position) × `launchSpeedFactor`, marks the element fired
    /// and drops this gesture from the registry's list.
    void Launch();

  private:
    host::Vec3 _posLaunch;
};

}  // namespace cauldron
