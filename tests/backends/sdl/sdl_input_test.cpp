// SDL's events become the engine's frame input: fingers with stable ids and phases, the mouse
// as a finger without SDL's doubled events, the pointer on interface controls, typing into the
// focused field, a press that skips a playing clip instead of reaching the game, and a tap that
// ends the opening.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/build_list.hpp"
#include "app/game_config.hpp"
#include "backends/sdl/page_field.hpp"
#include "backends/sdl/sdl_input.hpp"
#include "backends/sdl/window.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/media/video_player.hpp"
#include "host/ui/slider.hpp"
#include "screenshot_fixture.hpp"

namespace {

using host::TouchPhase;
using host::UiAction;

class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // No GL driver in the test process: the software renderer needs none.
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        backends::sdl::WindowOptions options;
        options.rendererName = "software";
        options.width = 1920;
        options.height = 1080;
        options.vsync = false;
        options.requireDisplay = false;
        window_.emplace(options);
        Load(std::nullopt);
    }
    void Load(std::optional<int> scene) {
        input_.reset();
        engine_.reset();
        engine_.emplace(app::GameConfig());
        if (scene.has_value()) {
            engine_->LoadSceneNow(*scene);
        } else {
            engine_->LoadSceneFileNow(sdl_test::TestScene("showcase.json"));
        }
        input_.emplace(*window_);
    }
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / 1920.0f;
        e.tfinger.y = y / 1080.0f;
        input_->Handle(e, *engine_);
    }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input_->Handle(e, *engine_);
    }
    void Text(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        input_->Handle(e, *engine_);
    }
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        input_->Handle(e, *engine_);
    }
    // Window pixels (y down) of a canvas point (y up).
    static int WinY(float canvasY) { return static_cast<int>(1080.0f - canvasY); }

    std::optional<backends::sdl::Window> window_;
    std::optional<host::Engine> engine_;
    std::optional<backends::sdl::SdlInput> input_;
};

std::vector<TouchPhase> Phases(const host::FrameInput& in) {
    std::vector<TouchPhase> out;
    for (const host::Touch& t : in.touches) {
        out.push_back(t.phase);
    }
    return out;
}

TEST_F(SdlInputTest, FingersKeepTheirIdsAndPhasesAcrossFrames) {
    Finger(SDL_FINGERDOWN, 501, 100.0f, 80.0f);
    host::FrameInput f1 = input_->TakeFrame();
    ASSERT_EQ(f1.touches.size(), 1u);
    EXPECT_EQ(f1.touches[0].fingerId, 0);
    EXPECT_EQ(f1.touches[0].phase, TouchPhase::Began);
    EXPECT_NEAR(f1.touches[0].position.x, 100.0f, 0.5f);
    EXPECT_NEAR(f1.touches[0].position.y, 1000.0f, 0.5f) << "y counts up from the bottom";
    // A second finger gets the next id; the first one, held still, is stationary.
    Finger(SDL_FINGERDOWN, 502, 900.0f, 500.0f);
    host::FrameInput f2 = input_->TakeFrame();
    EXPECT_EQ(Phases(f2), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(f2.touches[1].fingerId, 1);
    Finger(SDL_FINGERMOTION, 501, 140.0f, 80.0f);
    Finger(SDL_FINGERUP, 502, 900.0f, 500.0f);
    host::FrameInput f3 = input_->TakeFrame();
    EXPECT_EQ(Phases(f3), (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_NEAR(f3.touches[0].position.x, 140.0f, 0.5f);
    // A finger down and up between two frames still begins first, then ends.
    Finger(SDL_FINGERDOWN, 503, 300.0f, 300.0f);
    Finger(SDL_FINGERUP, 503, 300.0f, 300.0f);
    host::FrameInput f4 = input_->TakeFrame();
    ASSERT_EQ(f4.touches.size(), 2u);
    EXPECT_EQ(f4.touches[1].phase, TouchPhase::Began);
    EXPECT_EQ(f4.touches[1].fingerId, 1) << "the freed id is taken again";
    host::FrameInput f5 = input_->TakeFrame();
    EXPECT_EQ(Phases(f5), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_EQ(input_->TakeFrame().touches.size(), 1u);
    // The first finger down has been the pointer all along, through the frame it lifts in.
    for (const host::FrameInput* f : {&f1, &f2, &f3, &f4, &f5}) {
        EXPECT_EQ(f->pointerFinger, std::optional<int>(0));
    }
    Finger(SDL_FINGERUP, 501, 140.0f, 80.0f);
    EXPECT_EQ(input_->TakeFrame().pointerFinger, std::optional<int>(0));
    EXPECT_EQ(input_->TakeFrame().pointerFinger, std::nullopt);
}

TEST_F(SdlInputTest, MouseIsAFingerAndSdlCopiesAreIgnored) {
    ASSERT_EQ(SDL_GetNumTouchDevices(), 0) << "this test needs a machine without a touch screen";
    // A copy of a touch that SDL made into mouse events is not a second finger.
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_TOUCH_MOUSEID);
    host::FrameInput copy = input_->TakeFrame();
    EXPECT_TRUE(copy.touches.empty());
    EXPECT_TRUE(copy.actions.empty());
    // A copy of a mouse press that SDL made into a touch is ignored too.
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input_->Handle(e, *engine_);
    EXPECT_TRUE(input_->TakeFrame().touches.empty());
    // The real mouse button is a finger over the arena's floor.
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 200);
    host::FrameInput down = input_->TakeFrame();
    ASSERT_EQ(down.touches.size(), 1u);
    EXPECT_EQ(down.touches[0].phase, TouchPhase::Began);
    EXPECT_NEAR(down.touches[0].position.y, 880.0f, 0.5f);
    Mouse(SDL_MOUSEMOTION, 260, 200);
    EXPECT_EQ(Phases(input_->TakeFrame()), (std::vector<TouchPhase>{TouchPhase::Moved}));
    EXPECT_EQ(Phases(input_->TakeFrame()), (std::vector<TouchPhase>{TouchPhase::Stationary}));
    Mouse(SDL_MOUSEBUTTONUP, 260, 200);
    EXPECT_EQ(Phases(input_->TakeFrame()), (std::vector<TouchPhase>{TouchPhase::Ended}));
    EXPECT_TRUE(input_->TakeFrame().touches.empty());
}

TEST_F(SdlInputTest, PointerEntersPressesAndClicksTheControlUnderIt) {
    host::Object& button = *engine_->Find("Canvas/ButtonNormal");
    Mouse(SDL_MOUSEMOTION, 1160, WinY(860.0f));
    Mouse(SDL_MOUSEBUTTONDOWN, 1160, WinY(860.0f));
    Mouse(SDL_MOUSEBUTTONUP, 1165, WinY(860.0f));
    Mouse(SDL_MOUSEMOTION, 100, 100);
    const host::FrameInput in = input_->TakeFrame();
    std::vector<UiAction::Kind> kinds;
    for (const UiAction& a : in.actions) {
        kinds.push_back(a.kind);
        EXPECT_EQ(a.target.Get(), &button);
    }
    EXPECT_EQ(kinds,
              (std::vector<UiAction::Kind>{UiAction::Kind::PointerEnter,
                                           UiAction::Kind::PointerDown, UiAction::Kind::PointerUp,
                                           UiAction::Kind::Click, UiAction::Kind::PointerExit}));
    // Pressed on the button but released elsewhere: no click.
    Mouse(SDL_MOUSEBUTTONDOWN, 1160, WinY(860.0f));
    Mouse(SDL_MOUSEBUTTONUP, 100, 100);
    for (const UiAction& a : input_->TakeFrame().actions) {
        EXPECT_NE(a.kind, UiAction::Kind::Click);
    }
}

TEST_F(SdlInputTest, APressOnAControlsFillImageReachesTheControl) {
    // The arena's hold-to-leave button carries its progress as a child image drawn over it.
    Load(app::kArenaScene);
    host::Object* quit = engine_->Find("Canvas/QuitButton");
    ASSERT_NE(quit, nullptr);
    ASSERT_NE(quit->FindChild("Fill"), nullptr);
    Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(quit->Position().x), WinY(quit->Position().y));
    std::vector<host::Object*> downs;
    for (const UiAction& a : input_->TakeFrame().actions) {
        if (a.kind == UiAction::Kind::PointerDown) {
            downs.push_back(a.target.Get());
        }
    }
    EXPECT_EQ(downs, (std::vector<host::Object*>{quit}));
}

TEST_F(SdlInputTest, DraggingASliderSetsValuesAlongIt) {
    // The showcase slider: 600 × 44 at (1400, 590), 0 to 10.
    Mouse(SDL_MOUSEBUTTONDOWN, 1130, WinY(590.0f));
    Mouse(SDL_MOUSEMOTION, 1400, WinY(590.0f));
    Mouse(SDL_MOUSEMOTION, 1690, WinY(600.0f));
    Mouse(SDL_MOUSEBUTTONUP, 1690, WinY(600.0f));
    Mouse(SDL_MOUSEMOTION, 1500, WinY(600.0f));
    std::vector<float> values;
    for (const UiAction& a : input_->TakeFrame().actions) {
        if (a.kind == UiAction::Kind::Slider) {
            values.push_back(a.value);
        }
    }
    ASSERT_EQ(values.size(), 3u) << "the press and two moves; nothing after the release";
    EXPECT_NEAR(values[0], 0.1f, 0.1f);
    EXPECT_NEAR(values[1], 5.0f, 0.05f);
    EXPECT_NEAR(values[2], 10.0f, 0.1f);
}

TEST_F(SdlInputTest, TypingGoesIntoTheFocusedFieldAndEnterConfirms) {
    Text("x");
    EXPECT_TRUE(input_->TakeFrame().actions.empty()) << "no field has the focus yet";
    Mouse(SDL_MOUSEBUTTONDOWN, 1400, WinY(460.0f));
    Mouse(SDL_MOUSEBUTTONUP, 1400, WinY(460.0f));
    engine_->Step(input_->TakeFrame());  // the press focuses the field
    Text("Zo");
    Text("\xC3\xAB");
    Key(SDLK_BACKSPACE);
    Text("e");
    Key(SDLK_RETURN);
    const host::FrameInput in = input_->TakeFrame();
    std::vector<std::pair<std::string, bool>> texts;
    for (const UiAction& a : in.actions) {
        ASSERT_EQ(a.kind, UiAction::Kind::Text);
        EXPECT_EQ(a.target.Get(), engine_->Find("Canvas/NameField"));
        texts.emplace_back(a.text, a.submit);
    }
    EXPECT_EQ(
        texts,
        (std::vector<std::pair<std::string, bool>>{
            {"Zo", false}, {"Zo\xC3\xAB", false}, {"Zo", false}, {"Zoe", false}, {"Zoe", true}}));
}

// The browser page's text box over the menu's name field: where the page must put it, and its
// whole text coming back, within the field's limit, focusing the field and confirming it.
TEST_F(SdlInputTest, ThePagesTextBoxLiesOverTheShownFieldAndItsTextReachesIt) {
    Load(0);
    EXPECT_FALSE(backends::sdl::FieldPlacement(*engine_, *window_).has_value())
        << "no field shows in the main menu";
    engine_->Find("Canvas/PanelTournament")->SetActive(true);
    host::Object& field = *engine_->Find("Canvas/PanelTournament/NameInput");
    field.SetActive(true);
    const std::optional<backends::sdl::FieldOnPage> placed =
        backends::sdl::FieldPlacement(*engine_, *window_);
    ASSERT_TRUE(placed.has_value());
    // A 760 × 136 field centred at canvas (960, 628), y up: window pixels from the top-left.
    EXPECT_NEAR(placed->topLeft.x, 960.0f - 380.0f, 0.5f);
    EXPECT_NEAR(placed->topLeft.y, 1080.0f - 628.0f - 68.0f, 0.5f);
    EXPECT_NEAR(placed->size.x, 760.0f, 0.5f);
    EXPECT_NEAR(placed->size.y, 136.0f, 0.5f);
    EXPECT_EQ(placed->characterLimit, 12);

    input_->SetFieldText(*engine_, "Zo\xC3\xAB Bartholomew", true);
    const host::FrameInput in = input_->TakeFrame();
    ASSERT_EQ(in.actions.size(), 2u);
    EXPECT_EQ(in.actions[0].kind, UiAction::Kind::PointerDown) << "the field takes the focus";
    EXPECT_EQ(in.actions[1].kind, UiAction::Kind::Text);
    EXPECT_EQ(in.actions[1].target.Get(), &field);
    EXPECT_EQ(in.actions[1].text, "Zo\xC3\xAB Bartholo") << "twelve characters";
    EXPECT_TRUE(in.actions[1].submit);
    field.SetActive(false);
    input_->SetFieldText(*engine_, "late", false);
    EXPECT_TRUE(input_->TakeFrame().actions.empty()) << "a hidden field takes no text";
}

TEST_F(SdlInputTest, APressDuringAClipSkipsItAndReachesNothingElse) {
    Load(app::kWinnerScene);  // reached without a result it plays the intro
    engine_->Step({});
    std::vector<std::string> scenes;
    engine_->SetTraceSink([&](host::TraceKind kind, std::string_view text) {
        if (kind == host::TraceKind::Scene) {
            scenes.emplace_back(text);
        }
    });
    const host::Ref<host::VideoPlayer> video(
        *engine_->Find("Video")->GetComponent<host::VideoPlayer>());
    ASSERT_TRUE(video->IsPlaying());
    Finger(SDL_FINGERDOWN, 9, 500.0f, 500.0f);
    EXPECT_FLOAT_EQ(video->Time(), video->Length()) << "skipped to the end";
    Finger(SDL_FINGERMOTION, 9, 520.0f, 500.0f);
    Finger(SDL_FINGERUP, 9, 520.0f, 500.0f);
    const host::FrameInput in = input_->TakeFrame();
    EXPECT_TRUE(in.touches.empty()) << "the skipping tap is not a touch of the game";
    engine_->Step(in);
    // The end event fired in that frame: the clip's scene went on to the menu.
    EXPECT_EQ(scenes, (std::vector<std::string>{"0"}));
}

TEST_F(SdlInputTest, ATapAnywhereOnTheOpeningLoadsTheMenu) {
    Load(app::kFollowerScene);
    engine_->Step({});
    std::vector<std::string> scenes;
    engine_->SetTraceSink([&](host::TraceKind kind, std::string_view text) {
        if (kind == host::TraceKind::Scene) {
            scenes.emplace_back(text);
        }
    });
    // A corner far from the title, where nothing else is drawn.
    Finger(SDL_FINGERDOWN, 4, 1800.0f, 1000.0f);
    Finger(SDL_FINGERUP, 4, 1800.0f, 1000.0f);
    engine_->Step(input_->TakeFrame());
    EXPECT_EQ(scenes, (std::vector<std::string>{"0"})) << "the menu loaded at the tap's frame";
}

}  // namespace
