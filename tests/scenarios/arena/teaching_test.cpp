// The real arena's lessons and read-outs: the first match's hints and when they go, the
// charge shown beside charged energy elements, and the band in the colour of the half where
// its pull began.

#include <gtest/gtest.h>

#include <string>

#include "app/build_list.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/ui/text_label.hpp"
#include "input/multiple_touch.hpp"
#include "shared/container_winner.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using Kind = cauldron::Recipe::Elements;

// A missing object and an inactive one both count as not shown, so the tests hold whether a hint
// is switched off or destroyed when it goes.
bool Shown(const ArenaRun& run, const std::string& path) {
    const host::Object* o = run.engine.Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

// The element of the registry nearest `to`.
host::Object& NearestElement(ArenaRun& run, host::Vec3 to) {
    host::Object* best = nullptr;
    for (const auto& e : run.Registry().elements) {
        // The first entry is taken without a comparison. After that only a strictly nearer one
        // replaces it, so of two elements at the same distance the earlier in the registry wins.
        if (best == nullptr ||
            host::Vec3::Distance(e->Position(), to) < host::Vec3::Distance(best->Position(), to)) {
            best = e.Get();
        }
    }
    // The registry must hold at least one element here, which is why the caller first runs the
    // frames that place the start elements.
    return *best;
}

// A pull of the element at `at` one unit toward -x over four frames, then let go.
void Launch(ArenaRun& run, host::Vec3 at) {
    run.Step({run.TouchAt(0, at, host::TouchPhase::Began)});
    for (int i = 1; i <= 3; ++i) {
        // The finger moves to 0.33, 0.66 and 0.99 units left of the start, and the release then
        // comes at 1.0. Each offset is taken from the fixed `at`, not from where the element is by
        // then.
        run.Step(
            {run.TouchAt(0, at + host::Vec3{-0.33f * i, 0.0f, 0.0f}, host::TouchPhase::Moved)});
    }
    run.Step({run.TouchAt(0, at + host::Vec3{-1.0f, 0.0f, 0.0f}, host::TouchPhase::Ended)});
}

TEST(LaunchHint, ShowsAtTheStartOfTheRunsFirstMatchAndGoesAfterSixSeconds) {
    ArenaRun run(app::BuildList().at(1));
    run.Step();
    EXPECT_TRUE(Shown(run, "Canvas/HintP1"));
    EXPECT_TRUE(Shown(run, "Canvas/HintP2"));
    // With the first step this makes 361 frames, just past six seconds at 60 frames a second. The
    // next 40 frames must then be enough for the fade to end.
    run.Run(6 * 60);
    EXPECT_TRUE(Shown(run, "Canvas/HintP1")) << "fading, not gone yet";
    run.Run(40);
    EXPECT_FALSE(Shown(run, "Canvas/HintP1"));
    EXPECT_FALSE(Shown(run, "Canvas/HintP2"));
}

TEST(LaunchHint, TheFirstLaunchFadesBothHints) {
    ArenaRun run(app::BuildList().at(1));
    run.Run(3);  // the start elements are placed
    Launch(run, NearestElement(run, {0.0f, 0.0f, 0.0f}).Position());
    EXPECT_TRUE(Shown(run, "Canvas/HintP2")) << "it fades out rather than vanishing";
    // Only 39 frames have passed by the end of this run: 3 to start, 5 for the launch and these
    // 31. That is far short of the six seconds, so it is the launch and not the timer that removed
    // the hints.
    run.Run(31);
    EXPECT_FALSE(Shown(run, "Canvas/HintP1"));
    EXPECT_FALSE(Shown(run, "Canvas/HintP2"));
}

TEST(LaunchHint, AMatchAfterAFinishedOneStartsWithoutHints) {
    ArenaRun run(app::BuildList().at(1));
    run.Step();
    // The finished match is not played but written straight into the shared record. This comes
    // after the first step, and the arena is then loaded again so that its start reads the record.
    cauldron::ContainerWinner::Instance->winner = cauldron::ContainerWinner::Winner::PlayerB;
    cauldron::ContainerWinner::Instance->playersMatchEnded = true;
    run.engine.LoadScene(1);
    run.Run(2);
    EXPECT_FALSE(Shown(run, "Canvas/HintP1"));
    EXPECT_FALSE(Shown(run, "Canvas/HintP2"));
}

/// Charge labels showing now.
int ShownChargeLabels(const ArenaRun& run) {
    int n = 0;
    for (const host::Object* o : run.engine.Objects()) {
        // Only active labels count, so one that is hidden but still exists is not taken for a
        // shown charge.
        n += o->name == "ChargeLabel" && o->ActiveInHierarchy() ? 1 : 0;
    }
    return n;
}

/// The arena with two energy elements apart, a frame after they were placed.
struct TwoEnergyElements {
    // The engine inside `run` owns both elements, so `a` and `b` may be used only while this
    // struct lives and until a test destroys the element.
    ArenaRun run{app::BuildList().at(1)};
    host::Object* a = nullptr;
    host::Object* b = nullptr;
    TwoEnergyElements() {
        run.Run(3);
        // The two stand about 8.5 units apart on opposite sides of the origin, so a label near one
        // of them cannot pass for the other's.
        a = &run.Place(Kind::energy, {-3.0f, 3.0f, 0.0f});
        b = &run.Place(Kind::energy, {3.0f, -3.0f, 0.0f});
        run.Step();
    }
};

TEST(ChargeLabels, EveryChargedEnergyElementShowsItsChargeBesideIt) {
    TwoEnergyElements arena;
    ArenaRun& run = arena.run;
    host::Object& a = *arena.a;
    host::Object& b = *arena.b;
    EXPECT_EQ(run.ObjectsNamed("ChargeLabel"), 0) << "no charge, no number";
    // The charges differ so that a label's text tells whose it is: "3" belongs to `a`, and the
    // other one to `b`.
    a.GetComponent<cauldron::ElementController>()->SetSpecialEffectModifier(3);
    b.GetComponent<cauldron::ElementController>()->SetSpecialEffectModifier(1);
    run.Step();
    std::vector<std::pair<std::string, host::Vec3>> shown;
    for (host::Object* o : run.engine.Objects()) {
        if (o->name == "ChargeLabel" && o->ActiveInHierarchy()) {
            shown.emplace_back(o->GetComponent<host::TextLabel>()->text, o->Position());
        }
    }
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& [text, at] : shown) {
        // Beside its own element, within a label's width of the element's screen point.
        const host::Object& own = text == "3" ? a : b;
        const host::Vec3 screen =
            host::Camera::Main(run.engine)->WorldToScreenPoint(own.Position());
        // The label's position is in screen pixels, so the element's world position is projected
        // first. The z of both is set to zero so that only the distance across the screen counts.
        EXPECT_LT(host::Vec3::Distance({at.x, at.y, 0.0f}, {screen.x, screen.y, 0.0f}), 90.0f)
            << text;
    }
    a.GetComponent<cauldron::ElementController>()->SetSpecialEffectModifier(0);
    run.Step();
    EXPECT_EQ(ShownChargeLabels(run), 1);
}

TEST(ChargeLabels, AChargeGoesWithItsElementLeavingOrChangingKind) {
    TwoEnergyElements arena;
    ArenaRun& run = arena.run;
    for (host::Object* o : {arena.a, arena.b}) {
        o->GetComponent<cauldron::ElementController>()->SetSpecialEffectModifier(2);
    }
    run.Step();
    ASSERT_EQ(ShownChargeLabels(run), 2);
    run.Registry().DestroyElement(arena.a->name);
    run.Step();
    EXPECT_EQ(ShownChargeLabels(run), 1) << "a destroyed element leaves no number behind";
    // The object stays and only its kind changes, so the label has to follow the kind and not just
    // the element's existence.
    arena.b->GetComponent<cauldron::ElementController>()->SetElement(Kind::ice);
    run.Step();
    EXPECT_EQ(ShownChargeLabels(run), 0) << "an element that is no longer energy shows no charge";
}

TEST(Band, TakesTheColourOfTheHalfWhereThePullBegan) {
    ArenaRun run(app::BuildList().at(1));
    run.Run(3);
    const cauldron::MultipleTouch& touch = run.Touch();
    // The expected colours are read from the live touch component, so changing them in the scene
    // does not break the test. Negative x is player 1's half and positive x is player 2's.
    const struct {
        float x;
        host::Color colour;
    } cases[] = {{-4.0f, touch.bandColorP1}, {4.0f, touch.bandColorP2}};
    for (const auto& c : cases) {
        host::Object& e = run.Place(Kind::fire, {c.x, 4.0f, 0.0f});
        run.Step({run.TouchAt(0, e.Position(), host::TouchPhase::Began)});
        const auto* band = e.GetComponent<host::LineRenderer>();
        EXPECT_TRUE(band->enabled);
        EXPECT_EQ(band->startColor, c.colour) << c.x;
        // Letting go at the same spot ends the touch without a pull and frees finger 0 for the
        // next case.
        run.Step({run.TouchAt(0, e.Position(), host::TouchPhase::Ended)});
    }
    // If both halves had the same colour, the loop would pass even with the halves mixed up.
    EXPECT_NE(touch.bandColorP1, touch.bandColorP2);
}

}  // namespace
