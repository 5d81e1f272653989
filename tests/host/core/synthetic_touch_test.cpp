// Touches the game makes itself: a component adds them in one frame's Update and they join the
// backend's touches at the next frame's input step, after them and listed by when their fingers
// went down; a finger that is not added again is gone. The frame also counts its UI actions, and a
// random stream of a component's own leaves the engine's sequence as it is.

#include <gtest/gtest.h>

#include <vector>

#include "host/core/input.hpp"
#include "host/core/object.hpp"
#include "host/ui/button.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using host_test::Probe;

constexpr int kSynthetic = host::Input::kFirstSyntheticFinger;

std::vector<int> FingerIds(const host::Input& input) {
    std::vector<int> ids;
    for (const host::Touch& t : input.Touches()) {
        ids.push_back(t.fingerId);
    }
    return ids;
}

TEST(SyntheticTouch, JoinsTheNextFrameAfterTheBackendsTouchesAndLastsOneFrame) {
    Harness h;
    host::Engine& e = h.engine();
    std::vector<std::vector<int>> seen;  // finger ids each frame's Update saw
    Probe& probe = h.AddProbe("Finger");
    probe.onUpdate = [&](Probe& self) {
        seen.push_back(FingerIds(self.GetEngine().GetInput()));
        if (self.GetEngine().Frame() == 1) {
            self.GetEngine().GetInput().AddSyntheticTouch(
                {kSynthetic + 1, {10.0f, 20.0f}, host::TouchPhase::Began});
            self.GetEngine().GetInput().AddSyntheticTouch(
                {kSynthetic, {30.0f, 40.0f}, host::TouchPhase::Began});
        }
    };
    const auto frameWithFinger = [] {
        host::FrameInput in;
        in.touches = {{0, {5.0f, 5.0f}, host::TouchPhase::Stationary}};
        return in;
    };
    for (int i = 0; i < 4; ++i) {
        e.Step(frameWithFinger());
    }

    // Added in frame 1, seen in frame 2 in the order added, gone in frame 3.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], (std::vector<int>{0}));
    EXPECT_EQ(seen[2], (std::vector<int>{0, kSynthetic + 1, kSynthetic}));
    EXPECT_EQ(seen[3], (std::vector<int>{0}));
}

// Two hands update in a fixed order, but their fingers are listed as a backend (or a replayed
// script) lists real ones: by when they went down. In frame 3 hand A's finger goes down while
// hand B's, down since frame 1, lifts: B's is listed first. In frame 4 B's goes down again and
// counts as new, after A's.
TEST(SyntheticTouch, FingersAreListedInTheOrderTheyWentDown) {
    Harness h;
    host::Engine& e = h.engine();
    std::vector<std::vector<int>> seen;
    Probe& probe = h.AddProbe("Hands");
    probe.onUpdate = [&](Probe& self) {
        host::Input& input = self.GetEngine().GetInput();
        seen.push_back(FingerIds(input));
        using P = host::TouchPhase;
        // What hand A (finger 0), then hand B (finger 1), add in each frame.
        const std::vector<std::vector<std::pair<int, P>>> script = {
            {{1, P::Began}},
            {{1, P::Moved}},
            {{0, P::Began}, {1, P::Ended}},
            {{0, P::Moved}, {1, P::Began}},
            {{0, P::Ended}, {1, P::Ended}},
        };
        const auto frame = static_cast<std::size_t>(self.GetEngine().Frame());
        if (frame < script.size()) {
            for (const auto& [finger, phase] : script[frame]) {
                input.AddSyntheticTouch({kSynthetic + finger, {1.0f, 1.0f}, phase});
            }
        }
    };
    for (int i = 0; i < 6; ++i) {
        e.Step({});
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[1], (std::vector<int>{kSynthetic + 1}));
    EXPECT_EQ(seen[3], (std::vector<int>{kSynthetic + 1, kSynthetic}));
    EXPECT_EQ(seen[4], (std::vector<int>{kSynthetic, kSynthetic + 1}));
    EXPECT_EQ(seen[5], (std::vector<int>{kSynthetic, kSynthetic + 1}));
}

TEST(SyntheticTouch, IdsFromTheFirstSyntheticFingerUpAreSynthetic) {
    EXPECT_FALSE(host::Input::IsSynthetic(-1));  // the window's mouse
    EXPECT_FALSE(host::Input::IsSynthetic(0));
    EXPECT_FALSE(host::Input::IsSynthetic(kSynthetic - 1));
    EXPECT_TRUE(host::Input::IsSynthetic(kSynthetic));
}

TEST(SyntheticTouch, TheFrameCountsItsUiActions) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& buttonObject = e.CreateObject("Button");
    buttonObject.AddComponent<host::Button>();
    host::FrameInput in;
    for (int i = 0; i < 2; ++i) {
        host::UiAction click;
        click.target = host::Ref<host::Object>(buttonObject);
        in.actions.push_back(click);
    }
    e.Step(std::move(in));
    EXPECT_EQ(e.GetInput().UiActionCount(), 2);
    e.Step({});
    EXPECT_EQ(e.GetInput().UiActionCount(), 0);
}

TEST(RandomStream, IsFixedBySeedAndStreamAndLeavesTheEngineSequenceAlone) {
    Harness a({}, 7);
    Harness b({}, 7);
    host::Random s1 = a.engine().RandomStream(3);
    host::Random s2 = b.engine().RandomStream(3);
    host::Random other = a.engine().RandomStream(4);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t v = s1.NextU32();
        EXPECT_EQ(v, s2.NextU32());
        differs = differs || v != other.NextU32();
    }
    EXPECT_TRUE(differs);
    // The engine's own draws are those of a fresh source of the same seed.
    host::Random fresh(7);
    EXPECT_EQ(a.engine().GetRandom().NextU32(), fresh.NextU32());
}

}  // namespace
