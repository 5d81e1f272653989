// UI controls as the game uses them: the input field's character limit, the slider's range
// and change events, a button that is off or hidden ignoring clicks, and a pointer whose
// finger the game has captured driving no control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/scene_loader.hpp"
#include "host/ui/button.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;

TEST(InputField, TheLimitCountsCharactersAndNeverSplitsOne) {
    struct Case {
        int limit;
        std::string typed;
        std::string kept;
    };
    const Case cases[] = {
        {0, "Annemarie", "Annemarie"},
        {4, "Annemarie", "Anne"},
        {4, "Ann", "Ann"},
        {3, "Zoë", "Zoë"},       // ë is two bytes but one character
        {2, "Zoë", "Zo"},        //
        {3, "Chloë!", "Chl"},    //
        {4, "Chloë!", "Chlo"},   //
        {5, "Chloë!", "Chloë"},  // never half of the ë
        {2, "日本語", "日本"},   // three bytes each
        {1, "😀x", "😀"},          // four bytes
    };
    Harness h;
    auto& field = h.engine().CreateObject("Name").AddComponent<host::InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " / " + std::to_string(c.limit));
        field.characterLimit = c.limit;
        field.SetText(c.typed);
        EXPECT_EQ(field.text, c.kept);
    }
}

TEST(Slider, ValuesStayInRangeAndOnlyChangesAreAnnounced) {
    Harness h;
    host::Object& o = h.engine().CreateObject("Health");
    auto& slider = o.AddComponent<host::Slider>();
    slider.minValue = 1.0f;
    slider.maxValue = 10.0f;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.onValueChanged.AddListener(o, [&heard](float v) { heard.push_back(v); });
    for (const float v : {3.0f, 3.4f, 3.6f, 25.0f, -2.0f, 1.0f, 7.5f}) {
        slider.SetValue(v);
    }
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 4.0f, 10.0f, 1.0f, 8.0f}));
    EXPECT_EQ(slider.Value(), 8.0f);
}

TEST(Slider, AValueFromTheSceneIsBroughtIntoRangeSilently) {
    // The value may come before the range in a file, and may lie outside it.
    Harness h;
    const auto scene = host::ParseScene("sliders.json",
                                        R"({"objects": [
          {"name": "High", "components": [{"type": "Slider", "value": 15, "minValue": 0,
                                           "maxValue": 10}]},
          {"name": "Whole", "components": [{"type": "Slider", "value": 2.6, "minValue": 0,
                                            "maxValue": 5, "wholeNumbers": true}]},
          {"name": "Inside", "components": [{"type": "Slider", "maxValue": 5, "value": 2.5}]}]})",
                                        host_test::TestTypes(), nullptr);
    host::BuildSceneObjects(h.engine(), scene);
    EXPECT_EQ(h.engine().Find("High")->GetComponent<host::Slider>()->Value(), 10.0f);
    EXPECT_EQ(h.engine().Find("Whole")->GetComponent<host::Slider>()->Value(), 3.0f);
    EXPECT_EQ(h.engine().Find("Inside")->GetComponent<host::Slider>()->Value(), 2.5f);
}

TEST(Button, OnlyAShownButtonThatIsOnRunsItsHandlers) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& panel = e.CreateObject("Panel");
    host::Object& o = e.CreateObject("Go", &panel);
    auto& button = o.AddComponent<host::Button>();
    int clicks = 0;
    button.onClick.AddListener(o, [&clicks] { ++clicks; });
    button.Click();
    button.interactable = false;
    button.Click();
    button.interactable = true;
    panel.SetActive(false);  // hidden with its panel
    button.Click();
    panel.SetActive(true);
    button.enabled = false;
    button.Click();
    button.enabled = true;
    button.Click();
    EXPECT_EQ(clicks, 2);
}

}  // namespace

namespace {

// Counts what reaches a control.
class PointerCount : public host::Component {
  public:
    int enters = 0, downs = 0, ups = 0, exits = 0;
    void OnPointerEnter() override { ++enters; }
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    void OnPointerExit() override { ++exits; }
};

host::UiAction Act(host::UiAction::Kind kind, host::Object& target) {
    host::UiAction a;
    a.kind = kind;
    a.target = host::Ref<host::Object>(target);
    return a;
}

TEST(PointerCapture, ACapturedFingerDrivesNoControlUntilItLifts) {
    using Kind = host::UiAction::Kind;
    Harness h;
    host::Object& o = h.engine().CreateObject("Quit");
    auto& button = o.AddComponent<host::Button>();
    auto& count = o.AddComponent<PointerCount>();
    int clicks = 0;
    button.onClick.AddListener(o, [&clicks] { ++clicks; });
    auto frame = [](std::vector<host::UiAction> actions, host::TouchPhase phase) {
        host::FrameInput in;
        in.touches = {host::Touch{4, {10.0f, 10.0f}, phase}};
        in.pointerFinger = 4;
        in.actions = std::move(actions);
        return in;
    };

    // Finger 4 lands on the control and is taken by the game in the same frame.
    h.engine().Step(
        frame({Act(Kind::PointerEnter, o), Act(Kind::PointerDown, o)}, host::TouchPhase::Began));
    EXPECT_EQ(count.downs, 1);
    h.engine().GetInput().CaptureFinger(4);
    EXPECT_FALSE(h.engine().GetInput().PrimaryButtonHeld());
    // Its later presses, releases and clicks reach nothing, the frame of the lift included;
    // leaving still does, so the control lets go.
    h.engine().Step(frame({Act(Kind::PointerDown, o)}, host::TouchPhase::Stationary));
    EXPECT_FALSE(h.engine().GetInput().PrimaryButtonHeld());
    h.engine().Step(frame({Act(Kind::PointerUp, o), Act(Kind::Click, o), Act(Kind::PointerExit, o)},
                          host::TouchPhase::Ended));
    EXPECT_EQ(count.downs, 1);
    EXPECT_EQ(count.ups, 0);
    EXPECT_EQ(count.exits, 1);
    EXPECT_EQ(clicks, 0);

    // Once lifted the finger id is free again: a new touch with it is a plain pointer.
    h.engine().Step(
        frame({Act(Kind::PointerEnter, o), Act(Kind::PointerDown, o)}, host::TouchPhase::Began));
    EXPECT_TRUE(h.engine().GetInput().PrimaryButtonHeld());
    h.engine().Step(frame({Act(Kind::PointerUp, o), Act(Kind::Click, o)}, host::TouchPhase::Ended));
    EXPECT_EQ(count.downs, 2);
    EXPECT_EQ(count.ups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(h.engine().GetInput().PrimaryButtonHeld());
}

}  // namespace
