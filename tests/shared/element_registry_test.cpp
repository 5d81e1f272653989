// The element registry: placement order, removal by name, and operations on names that are
// not registered, which fail before they change anything.

#include <gtest/gtest.h>

#include "shared/element_controller.hpp"
#include "shared/element_not_registered.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ElementController;
using Kind = cauldron::Recipe::Elements;

// Copies the names in list order, so a result taken before a change can be compared with one taken
// after it.
std::vector<std::string> Names(const cauldron::ElementRegistry& registry) {
    std::vector<std::string> names;
    for (const auto& e : registry.elements) {
        names.push_back(e->name);
    }
    return names;
}

class Registry : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each one has its own arena and its placed
    // elements are named from Element0 again.
    ArenaRun run{arena_test::TestScene("fixture.json")};
    void SetUp() override {
        run.Step();
        // Placement order gives the names the tests rely on: fire is Element0, energy Element1 and
        // ice Element2.
        run.Place(Kind::fire, {-1.5f, 0, 0});
        run.Place(Kind::energy, {0, 0, 0});
        run.Place(Kind::ice, {1.5f, 0, 0});
    }
};

TEST_F(Registry, KeepsPlacementOrderAndRemovesByName) {
    EXPECT_EQ(Names(run.Registry()),
              (std::vector<std::string>{"Element0", "Element1", "Element2"}));
    run.Registry().DestroyElement("Element1");
    EXPECT_EQ(Names(run.Registry()), (std::vector<std::string>{"Element0", "Element2"}));
    // The name leaves the list at once, but the object is looked for only after a further frame.
    run.Step();
    EXPECT_EQ(run.ObjectsNamed("Element1"), 0);
}

TEST_F(Registry, RemoveElementKeepsTheObject) {
    // Unlike DestroyElement, this only takes the entry off the list; the frame that follows must
    // leave the object in the arena.
    run.Registry().RemoveElement("Element0");
    run.Step();
    EXPECT_EQ(Names(run.Registry()), (std::vector<std::string>{"Element1", "Element2"}));
    EXPECT_EQ(run.ObjectsNamed("Element0"), 1);
}

TEST_F(Registry, ActivateAndModifyGoThroughTheElementsProperties) {
    run.Registry().ModifySpecialEffect("Element1", 1);
    // Modifiers add up: 1 and then 2 give 3, where overwriting would give 2.
    run.Registry().ModifySpecialEffect("Element1", 2);
    const ElementController& energy =
        *run.Registry().GetElementByName("Element1").GetComponent<ElementController>();
    EXPECT_EQ(energy.SpecialEffectModifier(), 3);
    run.Registry().ActivateSpecialEffect("Element2");
    EXPECT_TRUE(run.Registry()
                    .GetElementByName("Element2")
                    .GetComponent<ElementController>()
                    ->SpecialEffectActive());
}

TEST_F(Registry, ANameThatIsNotRegisteredFailsAndChangesNothing) {
    // The touch lands where Element0 was placed, so a gesture is open when that element is
    // destroyed.
    run.Step({run.TouchAt(0, {-1.5f, 0, 0}, host::TouchPhase::Began)});
    ASSERT_EQ(run.Touch().gestures.size(), 1u);
    run.Registry().DestroyElement("Element0");  // what the first report of a contact does
    const auto before = Names(run.Registry());
    // In turn: a name already removed, wrong case, a trailing space, a number never placed, and
    // the empty string. Only an exact match counts.
    const std::string unknown[] = {"Element0", "element1", "Element1 ", "Element9", ""};
    for (const std::string& name : unknown) {
        EXPECT_THROW(run.Registry().DestroyElement(name), cauldron::ElementNotRegistered) << name;
        EXPECT_THROW(run.Registry().ActivateSpecialEffect(name), cauldron::ElementNotRegistered);
        EXPECT_THROW(run.Registry().ModifySpecialEffect(name, 1), cauldron::ElementNotRegistered);
        EXPECT_THROW(run.Registry().GetElementByName(name), cauldron::ElementNotRegistered);
    }
    EXPECT_EQ(Names(run.Registry()), before);
    // No frame has run since the touch, so the gesture must have ended during the registry calls
    // themselves.
    EXPECT_TRUE(run.Touch().gestures.empty());
    for (const char* name : {"Element1", "Element2"}) {
        const ElementController& c =
            *run.Registry().GetElementByName(name).GetComponent<ElementController>();
        EXPECT_FALSE(c.SpecialEffectActive()) << name;
        // A loose match of "element1" or "Element1 " would have left 1 or more here.
        EXPECT_EQ(c.SpecialEffectModifier(), 0) << name;
    }
}

}  // namespace
