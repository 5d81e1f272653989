#include "input/gesture.hpp"

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "input/multiple_touch.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"

namespace cauldron {

namespace {

template <class T>
host::Ref<T> RefTo(const host::Object& object) {
    T* found = object.GetComponent<T>();
    return found != nullptr ? host::Ref<T>(*found) : host::Ref<T>();
}

constexpr host::Color kPullLineColor{0.0f, 0.0f, 1.0f, 1.0f};
constexpr host::Color kAimLineColor{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

Gesture::Gesture(int touchId, host::Object& element, host::Vec3 posLaunch, host::Vec3 posOrigin)
    : touchId(touchId),
      element(element),
      cElement(RefTo<ElementController>(element)),
      rdElement(RefTo<host::RigidBody2D>(element)),
      lrElement(RefTo<host::LineRenderer>(element)),
      posOrigin(posOrigin),
      // The aim starts on the anchor, so a release before any move only nudges the element
      // toward the touch-down point instead of flinging it at the world origin.
      posTarget(posOrigin),
      _posLaunch(posLaunch) {}

void Gesture::SetPosLaunch(host::Vec3 value) {
    _posLaunch = value;
    const host::Vec3 toAnchor = (posOrigin - value).Normalized();
    posTarget = posOrigin + toAnchor * host::Vec3::Distance(value, posOrigin);
}

void Gesture::UpdateLineRenderer(host::Vec3 fingerPosition) {
    host::LineRenderer& band = *lrElement;
    band.SetPosition(0, element->Position());
    band.SetPosition(1, fingerPosition);
    const BandLook look = host::Required<MultipleTouch>().LookOf(band, posOrigin.x < 0.0f);
    band.startWidth = look.startWidth;
    band.endWidth = look.endWidth;
    band.startColor = look.startColor;
    band.endColor = look.endColor;
}

void Gesture::AttractToOrigin() {
    const host::Vec3 position = element->Position();
    const host::Vec3 toAnchor = (posOrigin - position).Normalized();
    // The speed equals the distance, so the element eases in and settles at the anchor.
    rdElement->SetVelocity((toAnchor * host::Vec3::Distance(position, posOrigin)).XY());
    host::Engine& engine = element->GetEngine();
    // Shown for this frame only: the next attraction redraws them.
    engine.DrawDebugLine(_posLaunch, posOrigin, kPullLineColor, engine.DeltaTime());
    engine.DrawDebugLine(posTarget, posOrigin, kAimLineColor, engine.DeltaTime());
}

void Gesture::Launch() {
    const host::Vec3 position = element->Position();
    const host::Vec3 toTarget = (posTarget - position).Normalized();
    const float speed = host::Vec3::Distance(position, posTarget) *
                        host::Required<MultipleTouch>().launchSpeedFactor;
    rdElement->SetVelocity((toTarget * speed).XY());
    cElement->SetIsFired(true);
    host::Required<ElementRegistry>().CountLaunch(!host::Input::IsSynthetic(touchId));
    host::Required<MultipleTouch>().RemoveGesture(*element);
}

}  // namespace cauldron
