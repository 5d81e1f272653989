/*
 * Keeps the list of registered elements and the subset that carries a charge, and passes effect
 * commands given by name on to the element's controller. Those commands all go through
 * GetElementByName, which throws when no live entry matches. A changed modifier comes back from
 * the controller through SetCharged, which keeps the charged list in step.
 */
#include "shared/element_registry.hpp"

#include <algorithm>
#include <stdexcept>

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_not_registered.hpp"

namespace cauldron {

host::Ref<ElementRegistry> ElementRegistry::Instance;

namespace {

// Exact equality, read from the end: element names share their start ("Element12",
// "Element13"), so a scan of the registry mostly tells them apart at the first character read.
bool SameName(const std::string& a, const std::string& b) {
    // Comparing the sizes first keeps std::equal from reading past the start of a shorter b.
    return a.size() == b.size() && std::equal(a.rbegin(), a.rend(), b.rbegin());
}

}  // namespace

void ElementRegistry::Awake() {
    host::ClaimSingleton(Instance, *this);
}

// The first live entry with the name wins. Entries whose object is gone are passed over but stay
// in the list.
host::Object& ElementRegistry::GetElementByName(const std::string& elementName) const {
    for (const host::Ref<host::Object>& entry : elements) {
        host::Object* element = entry.Get();
        if (element != nullptr && SameName(element->name, elementName)) {
            return *element;
        }
    }
    throw ElementNotRegistered(elementName);
}

// For air and ice the setter runs the effect at once, and again on each further call, since it
// does not compare with the old flag.
void ElementRegistry::ActivateSpecialEffect(const std::string& elementName) {
    ElementRegistry::ControllerOf(GetElementByName(elementName)).SetSpecialEffectActive(true);
}

// Adds to the present modifier, so 1 with a modifier of 2 becomes 3. An energy element grows by
// one step per call, whatever the amount.
void ElementRegistry::ModifySpecialEffect(const std::string& elementName, int modifier) {
    ElementController& controller = ElementRegistry::ControllerOf(GetElementByName(elementName));
    controller.SetSpecialEffectModifier(controller.SpecialEffectModifier() + modifier);
}

void ElementRegistry::DestroyElement(const std::string& elementName) {
    // Taken before the removal, because the name lookup relies on the element still being listed.
    host::Object& element = GetElementByName(elementName);
    RemoveElement(elementName);
    GetEngine().Destroy(element);
}

// Erasing before appending keeps an element from being listed twice, however often it is reported
// as charged.
void ElementRegistry::SetCharged(host::Object& element, bool charged) {
    // Destroyed elements leave the list here as well.
    std::erase_if(charged_, [&](const host::Ref<host::Object>& e) {
        return e.Get() == nullptr || e.Get() == &element;
    });
    // An element that is not in the main list is left out even when it reports a charge.
    const bool registered =
        std::any_of(elements.begin(), elements.end(),
                    [&](const host::Ref<host::Object>& e) { return e.Get() == &element; });
    if (charged && registered) {
        charged_.emplace_back(element);
    }
}

void ElementRegistry::RemoveElement(const std::string& elementName) {
    host::Object& element = GetElementByName(elementName);
    SetCharged(element, false);
    // Listeners run while the element is still in the main list but already gone from the charged
    // one.
    Removed.Invoke(element);
    const auto at =
        std::find_if(elements.begin(), elements.end(),
                     [&](const host::Ref<host::Object>& e) { return e.Get() == &element; });
    elements.erase(at);
}

void ElementRegistry::Describe(host::TypeDescription<ElementRegistry>& d) {
    d.Field("elements", &ElementRegistry::elements);
}

// Throws instead of returning null, so callers can use the result unchecked.
ElementController& ElementRegistry::ControllerOf(const host::Object& element) {
    ElementController* controller = element.GetComponent<ElementController>();
    if (controller == nullptr) {
        throw std::runtime_error("the registered element \"" + element.name +
                                 "\" has no ElementController; elements must be copies of the "
                                 "element template");
    }
    return *controller;
}

}  // namespace cauldron
