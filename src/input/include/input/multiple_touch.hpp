#pragma once
// The arena's touch tracking: turns fingers into slingshot drags of the elements of the
// `ElementRegistry` beside it. Sits on the camera object and converts touch points with that
// camera.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/render/line_renderer.hpp"
#include "input/gesture.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

/// How a band is drawn: the loop's widths, the colours of the half where the pull began.
struct BandLook {
    float startWidth = 0.1f;  ///< world units at the element
    float endWidth = 0.1f;    ///< world units at the finger
    host::Color startColor;   ///< colour at the element
    host::Color endColor;     ///< colour at the finger
};

class MultipleTouch : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<MultipleTouch> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded =
        "the arena scene needs one on its camera, after its ElementRegistry";

    float startWidth = 0.1f;         ///< band width at the element end, world units
    float endWidth = 0.1f;           ///< band width at the finger end, world units
    float launchSpeedFactor = 1.0f;  ///< launch velocity per unit of pull, 1/s
    float minDistance = 1.0f;        ///< grab radius around a new touch, world units (inclusive)
    /// Band colour of a pull that began on player 1's (left) half; transparent keeps the
    /// element's own band colours. The far end of the band is drawn a shade darker.
    host::Color bandColorP1{0.0f, 0.0f, 0.0f, 0.0f};
    /// The same for a pull that began on player 2's (right) half.
    host::Color bandColorP2{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::shared_ptr<Gesture>> gestures;  ///< drags in progress, oldest first
    /// An online match, where each phone plays one side: fingers 0 to `sideFingers` - 1 are
    /// player 1's and take only elements on the left half (x < 0), fingers from `sideFingers`
    /// up player 2's, right half only (x >= 0). 0 (the default): any finger takes any element.
    int sideFingers = 0;

    /// Claims `Instance` and drops a gesture whenever its element leaves the registry, which
    /// must already be awake on this object.
    void Awake() override;
    /// The touch loop: lost releases, then the frame's touches in order, then attraction.
    void Update() override;

    /// Drops the gesture holding `element`, if any; the band is left as it is.
    void RemoveGesture(const host::Object& element);
    /// The element a finger `fingerId` going down at `world` would take now (the earliest-placed
    /// free one in reach on the finger's half, never an ice wall), or null.
    host::Object* ElementInReach(int fingerId, host::Vec3 world) const;
    /// How `band` is drawn for a pull that began on the left half (`leftHalf`) or the right;
    /// `band`'s own colours where this loop gives its half none.
    BandLook LookOf(const host::LineRenderer& band, bool leftHalf) const;
    /// The world point under screen pixel `screen` (origin bottom-left), through the camera on
    /// this object; throws when there is none.
    host::Vec3 WorldPoint(host::Vec2 screen) const;

    static void Describe(host::TypeDescription<MultipleTouch>& d);

  private:
    bool ElementHasGesture(const host::Object& element) const;
    // True when `fingerId` may take `element` under `sideFingers`.
    bool OnFingersHalf(int fingerId, const host::Object& element) const;
    bool FingerIdHasGesture(int fingerId) const;
    std::shared_ptr<Gesture> FindGestureWithElement(const host::Object& element) const;
    std::shared_ptr<Gesture> FindGestureWithTouchId(int touchId) const;
    void TakeElement(int fingerId, host::Vec3 world);
    void ReleaseLostGestures();
    void Release(const std::shared_ptr<Gesture>& gesture, host::Vec3 worldPoint);

    // The objects near a touch, kept so that a touch allocates nothing.
    mutable std::vector<host::Object*> near_;
};

}  // namespace cauldron
