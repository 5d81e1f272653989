// The hold-to-leave button with its rising tone, the button clicks, the name label and the
// keep-alive script, on the real menu and arena scenes (the button's menu load is a load of
// scene 0).

#include <gtest/gtest.h>

#include <string>

#include "frontend/identifier.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "hud/quit_button.hpp"
#include "shared/dont_destroy.hpp"
#include "support/menu_run.hpp"

namespace {

using host::UiAction;
using menu_test::MenuRun;

// A hold-to-leave button of `maxSeconds` made by hand on the canvas of the menu.
struct Hold {
    MenuRun run;
    int loadsBefore = 0;
    cauldron::QuitButton* button = nullptr;
    host::Image* fill = nullptr;

    explicit Hold(float maxSeconds) {
        run.Run(1);  // the menu's own load is not one the button made
        loadsBefore = run.Count("scene", "0");
        host::Object& o = run.engine.CreateObject("Leave");
        o.SetParent(&run.At("Canvas"));
        o.AddComponent<host::UiRect>();
        fill = &o.AddComponent<host::Image>();
        fill->SetFillAmount(0.0f);
        button = &o.AddComponent<cauldron::QuitButton>();
        button->ProgressFill = host::Ref<host::Image>(*fill);
        button->MaxSeconds = maxSeconds;
        run.Run(1);
    }
    void Event(UiAction::Kind kind) { run.Pointer(kind, "Canvas/Leave"); }
    int MenuLoads() const { return run.Count("scene", "0") - loadsBefore; }
};

TEST(QuitButton, AHoldShorterThanMaxSecondsLoadsNothingAndReleaseResets) {
    Hold h(2.0f);
    h.Event(UiAction::Kind::PointerEnter);
    h.Event(UiAction::Kind::PointerDown);  // the first held frame
    h.run.Run(113);                        // 114 held frames: 1.9 s
    EXPECT_NEAR(h.button->Progress, 1.9f, 1e-3f);
    EXPECT_NEAR(h.fill->FillAmount(), 0.95f, 1e-3f);
    h.Event(UiAction::Kind::PointerUp);
    EXPECT_EQ(h.button->Progress, 0.0f);
    EXPECT_EQ(h.fill->FillAmount(), 0.0f);
    h.run.Run(10);
    EXPECT_EQ(h.MenuLoads(), 0);
}

TEST(QuitButton, HoldingForMaxSecondsLoadsTheMenu) {
    Hold h(2.0f);
    h.Event(UiAction::Kind::PointerDown);  // a press counts as being over the button
    h.run.Run(118);                        // 119 held frames
    EXPECT_EQ(h.MenuLoads(), 0);
    h.run.Run(1);  // the 120th held frame: two seconds
    EXPECT_EQ(h.MenuLoads(), 1);
}

TEST(QuitButton, LeavingRestartsTheCountFromZero) {
    Hold h(2.0f);
    h.Event(UiAction::Kind::PointerEnter);
    h.Event(UiAction::Kind::PointerDown);
    h.run.Run(89);  // 90 held frames: 1.5 s
    h.Event(UiAction::Kind::PointerExit);
    EXPECT_EQ(h.button->Progress, 0.0f);
    EXPECT_EQ(h.fill->FillAmount(), 0.0f);
    h.Event(UiAction::Kind::PointerEnter);  // the button is still held
    h.run.Run(89);                          // 1.5 s again: 3 s held, but not in one go
    EXPECT_EQ(h.MenuLoads(), 0);
    EXPECT_NEAR(h.button->Progress, 1.5f, 1e-3f);
}

TEST(QuitButton, AFrameOverTheButtonWithoutThePressNeitherCountsNorResets) {
    Hold h(2.0f);
    h.Event(UiAction::Kind::PointerEnter);
    h.button->Progress = 0.5f;
    h.fill->SetFillAmount(0.25f);
    h.run.Run(30);
    EXPECT_EQ(h.button->Progress, 0.5f);
    EXPECT_EQ(h.fill->FillAmount(), 0.25f);
}

TEST(QuitButton, TheArenasHoldRisesInQuartersAndARenewedHoldStartsLow) {
    MenuRun run;
    run.engine.LoadSceneNow(1);
    run.Run(1);
    const auto quarter = [&](int n) { return run.Count("sound", "Hold_Rise" + std::to_string(n)); };
    run.Pointer(UiAction::Kind::PointerDown, "Canvas/QuitButton");  // held frame 1
    EXPECT_EQ(quarter(1), 1) << "the tone starts with the hold";
    run.Run(28);  // held frames 2-29: under a quarter of two seconds
    EXPECT_EQ(quarter(2), 0);
    run.Run(1);  // the 30th held frame: half a second
    EXPECT_EQ(quarter(2), 1);
    run.Run(30);
    EXPECT_EQ(quarter(3), 1);
    run.Pointer(UiAction::Kind::PointerUp, "Canvas/QuitButton");
    run.Run(40);
    EXPECT_EQ(quarter(4), 0) << "a release starts no further quarter";
    run.Pointer(UiAction::Kind::PointerDown, "Canvas/QuitButton");
    EXPECT_EQ(quarter(1), 2) << "a new hold rises from the bottom again";
    EXPECT_EQ(quarter(2), 1);
}

TEST(ButtonClicks, EveryMenuButtonClicksAlsoOnPanelsThatWereHidden) {
    MenuRun run;
    run.Run(1);
    run.Click("Canvas/ButtonTournament");
    EXPECT_EQ(run.Count("sound", "Click"), 1);
    run.Click("Canvas/PanelTournament/ButtonFour");  // hidden when the menu started
    EXPECT_EQ(run.Count("sound", "Click"), 2);
}

TEST(Identifier, TheLabelFollowsARenameInTheNextFrame) {
    MenuRun run;
    host::Object& o = run.engine.CreateObject("First");
    auto& label = o.AddComponent<host::TextLabel>();
    auto& id = o.AddComponent<cauldron::Identifier>();
    id.text = host::Ref<host::TextLabel>(label);
    run.Run(2);
    EXPECT_EQ(label.text, "First");
    o.name = "Second";
    run.Run(1);
    EXPECT_EQ(label.text, "Second");
}

TEST(DontDestroy, ItsObjectOutlivesASceneLoad) {
    MenuRun run;
    host::Object& kept = run.engine.CreateObject("Kept");
    kept.AddComponent<cauldron::DontDestroy>();
    host::Object& gone = run.engine.CreateObject("Gone");
    const host::Ref<host::Object> keptRef(kept);
    const host::Ref<host::Object> goneRef(gone);
    run.engine.LoadScene(0);
    run.Run(1);
    EXPECT_NE(keptRef.Get(), nullptr);
    EXPECT_EQ(goneRef.Get(), nullptr);
}

}  // namespace
