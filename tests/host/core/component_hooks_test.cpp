// The hooks through which the core tells a room's components what happened to their object: a
// player's UI actions reach every component of the target, and transform, scale and active
// changes reach the components of the object (and, for moves and showing, its descendants); a
// place set by the simulation after its step reaches the descendants only.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/input.hpp"
#include "host/core/ref.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using Lines = std::vector<std::string>;

// Writes one line per hook into a shared list: "<object>.<tag> <hook> [details]".
class Listener : public host::Component {
  public:
    Listener(Lines& log, std::string tag, bool throwOnClick = false)
        : log_(log), tag_(std::move(tag)), throwOnClick_(throwOnClick) {}
    void OnClick() override {
        Say("click");
        if (throwOnClick_) {
            throw std::runtime_error("clumsy click");
        }
    }
    void OnTextTyped(std::string_view text, bool submit) override {
        Say("text " + std::string(text) + (submit ? " submitted" : ""));
    }
    void OnSliderSet(float value) override { Say("slider " + std::to_string(value)); }
    void OnPointerDown() override { Say("down"); }
    void OnPointerUp() override { Say("up"); }
    void OnTransformChanged() override { Say("moved"); }
    void OnScaleChanged() override { Say("scaled"); }
    void OnActiveChanged() override { Say(GetObject().ActiveInHierarchy() ? "shown" : "hidden"); }

  private:
    void Say(const std::string& what) {
        log_.push_back(GetObject().name + "." + tag_ + " " + what);
    }
    Lines& log_;
    std::string tag_;
    bool throwOnClick_;
};

host::UiAction Action(host::UiAction::Kind kind, host::Object& target) {
    host::UiAction a;
    a.kind = kind;
    a.target = host::Ref<host::Object>(target);
    return a;
}

TEST(ComponentHooks, UiActionsReachEveryComponentOfTheTargetInOrder) {
    Harness h;
    Lines log;
    host::Object& target = h.engine().CreateObject("Target");
    target.AddComponent<Listener>(log, "a", true);
    target.AddComponent<Listener>(log, "b");
    host::Object& bystander = h.engine().CreateObject("Bystander");
    bystander.AddComponent<Listener>(log, "c");

    using Kind = host::UiAction::Kind;
    host::FrameInput input;
    input.actions.push_back(Action(Kind::Click, target));
    host::UiAction text = Action(Kind::Text, target);
    text.text = "Ann";
    text.submit = true;
    input.actions.push_back(text);
    host::UiAction slider = Action(Kind::Slider, target);
    slider.value = 3.5f;
    input.actions.push_back(slider);
    input.actions.push_back(Action(Kind::PointerDown, target));
    h.engine().Step(std::move(input));

    EXPECT_EQ(log, (Lines{"Target.a click", "Target.b click", "Target.a text Ann submitted",
                          "Target.b text Ann submitted", "Target.a slider 3.500000",
                          "Target.b slider 3.500000", "Target.a down", "Target.b down"}));
    // The throwing hook ended its own call only; the error names the hook and the object.
    EXPECT_EQ(h.Matching("Error in"),
              (Lines{"0 Error in Listener.OnClick on Target: clumsy click"}))
        << testing::PrintToString(h.lines);
    EXPECT_TRUE(h.engine().GetInput().PrimaryButtonHeld());

    log.clear();
    host::FrameInput release;
    release.actions.push_back(Action(Kind::PointerUp, target));
    h.engine().Step(std::move(release));
    EXPECT_EQ(log, (Lines{"Target.a up", "Target.b up"}));
    EXPECT_FALSE(h.engine().GetInput().PrimaryButtonHeld());
}

TEST(ComponentHooks, TransformScaleAndActiveChangesReachTheObjectsTheyChange) {
    struct Case {
        const char* what;
        void (*change)(host::Object& parent, host::Object& child);
        Lines heard;
    };
    const Case cases[] = {
        {"moving the parent moves the child",
         [](host::Object& p, host::Object&) {
             p.SetPosition({1.0f, 2.0f, 0.0f});
         },
         {"Parent.p moved", "Child.c moved"}},
        {"moving the child leaves the parent",
         [](host::Object&, host::Object& c) {
             c.SetLocalPosition({1.0f, 0.0f, 0.0f});
         },
         {"Child.c moved"}},
        {"a place the simulation already holds is told to the children only",
         [](host::Object& p, host::Object&) {
             p.PlaceBySimulation({3.0f, 0.0f, 0.0f});
         },
         {"Child.c moved"}},
        {"a scale is the object's own",
         [](host::Object& p, host::Object&) {
             p.SetLocalScale({2.0f, 2.0f, 1.0f});
         },
         {"Parent.p scaled"}},
        {"hiding the parent hides the child",
         [](host::Object& p, host::Object&) { p.SetActive(false); },
         {"Parent.p hidden", "Child.c hidden"}},
        {"setting the flag it has already says nothing",
         [](host::Object& p, host::Object&) { p.SetActive(true); },
         {}},
        {"a new parent moves and may show",
         [](host::Object&, host::Object& c) { c.SetParent(nullptr); },
         {"Child.c moved", "Child.c shown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        Lines log;
        host::Object& parent = h.engine().CreateObject("Parent");
        host::Object& child = h.engine().CreateObject("Child", &parent);
        parent.AddComponent<Listener>(log, "p");
        child.AddComponent<Listener>(log, "c");
        c.change(parent, child);
        EXPECT_EQ(log, c.heard);
    }
}

TEST(ComponentHooks, MovesReachListenersDeepDownAndFollowThemToANewParent) {
    // Root > Middle (no listener) > Leaf (listener); Other is a second root. A step that moves
    // a root tells its branches only where someone listens, so the counts behind that must
    // follow listeners that come later, move away or are destroyed.
    Harness h;
    Lines log;
    host::Object& root = h.engine().CreateObject("Root");
    host::Object& middle = h.engine().CreateObject("Middle", &root);
    host::Object& leaf = h.engine().CreateObject("Leaf", &middle);
    host::Object& other = h.engine().CreateObject("Other");
    leaf.AddComponent<Listener>(log, "l");
    root.PlaceBySimulation({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(log, (Lines{"Leaf.l moved"})) << "a listener two levels down";

    log.clear();
    middle.SetParent(&other);
    log.clear();
    root.PlaceBySimulation({2.0f, 0.0f, 0.0f});
    EXPECT_EQ(log, Lines{}) << "the branch left the old root";
    other.PlaceBySimulation({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(log, (Lines{"Leaf.l moved"})) << "and is heard under the new one";

    log.clear();
    h.engine().Destroy(middle);
    h.Run(1);
    other.PlaceBySimulation({4.0f, 0.0f, 0.0f});
    other.AddComponent<Listener>(log, "o");
    other.SetPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(log, (Lines{"Other.o moved"})) << "a destroyed branch is no longer told";
}

}  // namespace
