#pragma once
// The arena's touch tracking and element registry: turns fingers into slingshot drags and keeps
// the ordered list of live elements, with lookup, destruction and special effects by name.
// Sits on the camera object and converts touch points with that camera.

#include <memory>
#include <string>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "input/gesture.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class MultipleTouch : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<MultipleTouch> Instance;

    std::vector<host::Ref<host::Object>> elements;  ///< live elements, oldest first
    float startWidth = 0.1f;                        ///< band width at the element end, world units
    float endWidth = 0.1f;                          ///< band width at the finger end, world units
    float launchSpeedFactor = 1.0f;                 ///< launch velocity per unit of pull, 1/s
    float minDistance = 1.0f;  ///< grab radius around a new touch, world units (inclusive)
    /// Band colour of a pull that began on player 1's (left) half; transparent keeps the
    /// element's own band colours. The far end of the band is drawn a shade darker.
    host::Color bandColorP1{0.0f, 0.0f, 0.0f, 0.0f};
    /// The same for a pull that began on player 2's (right) half.
    host::Color bandColorP2{0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<std::shared_ptr<Gesture>> gestures;  ///< drags in progress, oldest first

    /// Claims `Instance`.
    void Awake() override;
    /// The touch loop: lost releases, then the frame's touches in order, then attraction.
    void Update() override;

    /// The one registered element named `elementName`; throws `ElementNotRegistered`.
    host::Object& GetElementByName(const std::string& elementName) const;
    /// Turns on the named element's special effect (ice wall, air push); throws when unknown.
    void ActivateSpecialEffect(const std::string& elementName);
    /// Adds `modifier` to the named element's special-effect modifier; throws when unknown.
    void ModifySpecialEffect(const std::string& elementName, int modifier);
    /// Removes the named element from the registry (and its gesture), then destroys it;
    /// throws when unknown, before anything changes.
    void DestroyElement(const std::string& elementName);
    /// Removes the named element and its gesture from the registry; the object stays.
    void RemoveElement(const std::string& elementName);
    /// The registered elements that carry a charge (energy with a charge above 0), in the order
    /// they were charged; their controllers keep the list, so that nothing scans for them.
    const std::vector<host::Ref<host::Object>>& Charged() const { return charged_; }
    /// Adds a registered `element` to `Charged` or drops it from there.
    void SetCharged(host::Object& element, bool charged);
    /// Elements let go (by a finger or the computer) since this arena was made.
    int Launches() const { return launches_; }
    /// Counts one element let go; the gesture that launches it calls this.
    void CountLaunch() { ++launches_; }
    /// Drops the gesture holding `element`, if any; the band is left as it is.
    void RemoveGesture(const host::Object& element);

    static void Describe(host::TypeDescription<MultipleTouch>& d);

  private:
    host::Vec2 GetTouchPosition(host::Vec2 touchPosition) const;
    bool ElementHasGesture(const host::Object& element) const;
    bool FingerIdHasGesture(int fingerId) const;
    std::shared_ptr<Gesture> FindGestureWithElement(const host::Object& element) const;
    std::shared_ptr<Gesture> FindGestureWithTouchId(int touchId) const;
    void TakeElement(int fingerId, host::Vec3 world);
    void ReleaseLostGestures();
    void Release(const std::shared_ptr<Gesture>& gesture, host::Vec3 worldPoint);

    int launches_ = 0;
    std::vector<host::Ref<host::Object>> charged_;
};

}  // namespace cauldron
