// The bracket of a four-player tournament after its first match: drawn with its own seven
// places, the four names on it, the winner moved up to the second round, the places still open
// left empty, the next pairing highlighted and named on the match button.

#include <gtest/gtest.h>

#include <string>

#include "host/ui/canvas.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "match_plan.hpp"
#include "screenshot_fixture.hpp"

namespace {

using sdl_test::Rgb;

constexpr const char* kSlots = "Canvas/PanelTournamentProgress/PlayerTextContainer/Player";

struct Slot {
    std::string text;
    host::Vec2 centre;
    host::Vec2 size;
    host::Color color;
    bool shown = false;
};

TEST(BracketScreenshot, FirstMatchWinnerMovesUpInTheBracket) {
    sdl_test::MatchPlan plan;
    plan.shot.scene = 0;
    plan.shot.script = sdl_test::TournamentStart({"Ann", "Bob", "Cid", "Dee"});
    ASSERT_TRUE(sdl_test::PlanMatchEnd(plan, 600)) << "no planned launch ended the match";
    ASSERT_GT(plan.winnerScene, 0);
    const long menuAgain = sdl_test::MenuAgain(plan);
    ASSERT_GT(menuAgain, 0) << "the menu did not return after the winner clip";

    sdl_test::Shot shot = plan.shot;
    shot.frames = menuAgain + 30;
    std::vector<Slot> slots;
    std::string buttonText;
    {
        sdl_test::Sim sim(shot);
        sim.RunTo(shot.frames);
        ASSERT_TRUE(sim.Find("Canvas/PanelTournamentProgress").ActiveInHierarchy())
            << "the bracket shows after a tournament match";
        for (int i = 1; i <= 15; ++i) {
            host::Object& place = sim.Find(kSlots + std::to_string(i));
            const auto* label = place.GetComponentInChildren<host::TextLabel>();
            ASSERT_NE(label, nullptr);
            const host::Object& holder = label->GetObject();
            const auto* rect = holder.GetComponent<host::UiRect>();
            slots.push_back(
                {label->text, holder.Position().XY(),
                 rect != nullptr ? rect->size : place.GetComponent<host::UiRect>()->size,
                 label->color, place.ActiveInHierarchy()});
        }
        buttonText = sim.Find("Canvas/PanelTournamentProgress/ButtonMatch/Text")
                         .GetComponent<host::TextLabel>()
                         ->text;
    }
    // The four names are on the bracket, and the first match's winner (Ann or Bob) stands in a
    // place of the second round (places 9 to 12).
    std::string names;
    for (const Slot& s : slots) {
        names += s.text.empty() ? "" : s.text + " ";
    }
    for (const char* name : {"Ann", "Bob", "Cid", "Dee"}) {
        EXPECT_NE(names.find(name), std::string::npos) << name << " is missing: " << names;
    }
    int movedUp = 0;
    for (std::size_t i = 8; i < 12; ++i) {
        if (!slots[i].text.empty()) {
            ++movedUp;
            EXPECT_TRUE(slots[i].text == "Ann" || slots[i].text == "Bob") << slots[i].text;
        }
    }
    EXPECT_EQ(movedUp, 1) << names;

    // A four-player bracket is drawn with its own seven places: four, two and the champion's.
    std::vector<int> shown;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].shown) {
            shown.push_back(static_cast<int>(i));
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 8, 9, 12}));
    // The second first-round match is next: Cid (place 3) against Dee (place 4).
    EXPECT_EQ(buttonText, "Next match\nCid vs Dee");

    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("bracket", shot);
    // The next pairing's plates glow gold; every other shown plate stays white.
    const auto gold = [](Rgb c) { return c.r > 200 && c.g > 140 && c.g < 225 && c.b < 150; };
    for (const int i : shown) {
        const Slot& s = slots[static_cast<std::size_t>(i)];
        const float share = sdl_test::ShareIn(picture, s.centre, s.size * 0.9f, gold);
        if (i == 2 || i == 3) {
            EXPECT_GT(share, 0.4f) << "place " << i + 1 << " is in the next match";
        } else {
            EXPECT_LT(share, 0.05f) << "place " << i + 1 << " is not";
        }
    }
    // Text strokes in a label's colour inside every named place, and none in the open ones.
    for (const int i : shown) {
        const Slot& s = slots[static_cast<std::size_t>(i)];
        const auto inColour = [&](Rgb c) {
            return sdl_test::Near(c, static_cast<int>(s.color.r * 255),
                                  static_cast<int>(s.color.g * 255),
                                  static_cast<int>(s.color.b * 255), 60);
        };
        const float share = sdl_test::ShareIn(picture, s.centre, s.size * 0.8f, inColour);
        if (s.text.empty()) {
            EXPECT_LT(share, 0.002f) << "place " << i + 1 << " should be empty";
        } else {
            EXPECT_GT(share, 0.008f) << "place " << i + 1 << " should show " << s.text;
        }
    }
}

}  // namespace
