#pragma once
// The arena's list of live elements, oldest first: the spawner appends, the rules look elements
// up, change and destroy them by name, the touch loop and the computer player pick from it in
// order. It sits on the camera object beside the touch loop, which hears of each removal.

#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/event.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ElementController;

class ElementRegistry : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ElementRegistry> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the arena scene needs one on its camera";

    std::vector<host::Ref<host::Object>> elements;  ///< live elements, oldest first
    /// Called with each element as it leaves the list, before it is destroyed (if it is).
    host::Event<const host::Object&> Removed;

    /// Claims `Instance`.
    void Awake() override;

    /// The controller of a registered `element`, or an error saying elements are copies of the

    /// element template.

    static ElementController& ControllerOf(const host::Object& element);

    /// The one registered element named `elementName`; throws `ElementNotRegistered`.
    host::Object& GetElementByName(const std::string& elementName) const;
    /// Turns on the named element's special effect (ice wall, air push); throws when unknown.
    void ActivateSpecialEffect(const std::string& elementName);
    /// Adds `modifier` to the named element's special-effect modifier; throws when unknown.
    void ModifySpecialEffect(const std::string& elementName, int modifier);
    /// Removes the named element from the list, then destroys it; throws when unknown, before
    /// anything changes.
    void DestroyElement(const std::string& elementName);
    /// Removes the named element from the list; the object stays. Throws when unknown.
    void RemoveElement(const std::string& elementName);
    /// The registered elements that carry a charge (energy with a charge above 0), in the order
    /// they were charged; their controllers keep the list, so that nothing scans for them.
    const std::vector<host::Ref<host::Object>>& Charged() const { return charged_; }
    /// Adds a registered `element` to `Charged` or drops it from there.
    void SetCharged(host::Object& element, bool charged);
    /// Elements let go (by a finger or the computer) since this arena was made.
    int Launches() const { return launches_; }
    /// Of those, the ones a person's finger let go (not the computer's).
    int PersonLaunches() const { return personLaunches_; }
    /// Counts one element let go, by a person's finger or else the computer's; the gesture
    /// that launches it calls this.
    void CountLaunch(bool byPerson) {
        ++launches_;
        personLaunches_ += byPerson ? 1 : 0;
    }

    static void Describe(host::TypeDescription<ElementRegistry>& d);

  private:
    int launches_ = 0;
    int personLaunches_ = 0;
    std::vector<host::Ref<host::Object>> charged_;
};

}  // namespace cauldron
