// The balance screen and the settings panel mirror their sliders into whole numbers and
// labels in the frame a slider moves; the balance record changes only at the game start.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "frontend/game_settings.hpp"
#include "frontend/manager_balance.hpp"
#include "host/ui/slider.hpp"
#include "shared/container_balance.hpp"
#include "support/menu_run.hpp"

namespace {

using cauldron::ManagerBalance;
using menu_test::MenuRun;

struct TruncateCase {
    float value;
    std::int32_t expected;
};

void PrintTo(const TruncateCase& c, std::ostream* os) {
    *os << c.value << " to " << c.expected;
}

class Truncate : public ::testing::TestWithParam<TruncateCase> {};

TEST_P(Truncate, GoesTowardZeroAndStaysInRange) {
    EXPECT_EQ(ManagerBalance::Truncate(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, Truncate,
    ::testing::Values(TruncateCase{2.9f, 2}, TruncateCase{-0.5f, 0}, TruncateCase{-2.9f, -2},
                      TruncateCase{0.0f, 0}, TruncateCase{59.999f, 59}, TruncateCase{60.0f, 60},
                      TruncateCase{1e10f, std::numeric_limits<std::int32_t>::max()},
                      TruncateCase{-1e10f, std::numeric_limits<std::int32_t>::min()},
                      TruncateCase{std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<std::int32_t>::max()},
                      TruncateCase{std::nanf(""), 0}));

const std::string kBalance = "Canvas/PanelBalance/";

TEST(ManagerBalance, TheFirstFrameShowsTheSceneStartingValues) {
    MenuRun run;
    run.Run(1);
    const ManagerBalance& b = *ManagerBalance::Instance;
    EXPECT_EQ(b.MaxElements, 24);
    EXPECT_EQ(b.Health, 5);
    EXPECT_EQ(b.FireStartRatio, 4);
    EXPECT_EQ(b.EarthSpawnRatio, 1);
    EXPECT_EQ(run.Text(kBalance + "MaxElementsText"), "24");
    EXPECT_EQ(run.Text(kBalance + "HealthText"), "5");
}

TEST(ManagerBalance, AMovedSliderIsTruncatedAndShownInTheSameFrame) {
    MenuRun run;
    run.Run(1);
    // Fractions and negative values only reach the mirror from a slider that allows them.
    auto& health = run.Get<host::Slider>(kBalance + "HealthSlider");
    health.wholeNumbers = false;
    health.minValue = -1.0f;
    run.Slide(kBalance + "HealthSlider", 2.9f);
    EXPECT_EQ(ManagerBalance::Instance->Health, 2);
    EXPECT_EQ(run.Text(kBalance + "HealthText"), "2");
    run.Slide(kBalance + "HealthSlider", -0.5f);
    EXPECT_EQ(ManagerBalance::Instance->Health, 0);
    EXPECT_EQ(run.Text(kBalance + "HealthText"), "0");
    run.Slide(kBalance + "HealthSlider", -1.0f);
    EXPECT_EQ(run.Text(kBalance + "HealthText"), "-1");
    // The record keeps its own value until a game start copies the screen's.
    EXPECT_EQ(cauldron::ContainerBalance::Instance->Health, 5);
}

TEST(ManagerBalance, EachSliderDrivesItsOwnNumberAndLabel) {
    MenuRun run;
    run.Run(1);
    struct Row {
        const char* slider;
        const char* label;
        std::int32_t ManagerBalance::*number;
        float value;
    };
    const Row rows[] = {
        {"MaxElementSlider", "MaxElementsText", &ManagerBalance::MaxElements, 40},
        {"HealthSlider", "HealthText", &ManagerBalance::Health, 9},
        {"FireSpawnRatioSlider", "FireSpawnText", &ManagerBalance::FireSpawnRatio, 3},
        {"WaterSpawnRatioSlider", "WaterSpawnText", &ManagerBalance::WaterSpawnRatio, 4},
        {"EarthSpawnRatioSlider", "EarthSpawnText", &ManagerBalance::EarthSpawnRatio, 5},
        {"FireStartRatioSlider", "FireStartText", &ManagerBalance::FireStartRatio, 7},
        {"WaterStartRatioSlider", "WaterStartText", &ManagerBalance::WaterStartRatio, 8},
        {"EarthStartRatioSlider", "EarthStartText", &ManagerBalance::EarthStartRatio, 10},
    };
    for (const Row& r : rows) {
        run.Slide(kBalance + r.slider, r.value);
    }
    for (const Row& r : rows) {
        EXPECT_EQ(ManagerBalance::Instance.Get()->*r.number, static_cast<int>(r.value)) << r.slider;
        EXPECT_EQ(run.Text(kBalance + r.label), std::to_string(static_cast<int>(r.value)))
            << r.label;
    }
}

TEST(ManagerBalance, SlidersKeepToTheirRangesAndWholeNumbers) {
    MenuRun run;
    run.Run(1);
    run.Slide(kBalance + "MaxElementSlider", 100.0f);
    run.Slide(kBalance + "HealthSlider", 0.0f);
    run.Slide(kBalance + "FireSpawnRatioSlider", 2.6f);
    EXPECT_EQ(ManagerBalance::Instance->MaxElements, 60);
    EXPECT_EQ(ManagerBalance::Instance->Health, 1);
    EXPECT_EQ(ManagerBalance::Instance->FireSpawnRatio, 3);
}

TEST(ManagerBalance, ALabelFollowsItsSliderAtTheChangeNotAtTheNextFrame) {
    MenuRun run;
    run.Run(1);
    // Set from code between frames: only a listener on the slider can show it before the next
    // frame runs.
    run.Get<host::Slider>(kBalance + "HealthSlider").SetValue(7.0f);
    EXPECT_EQ(ManagerBalance::Instance->Health, 7);
    EXPECT_EQ(run.Text(kBalance + "HealthText"), "7");
    run.Get<host::Slider>("Canvas/PanelGameSettings/FireSpawnRatioSlider").SetValue(3.0f);
    EXPECT_EQ(run.Text("Canvas/PanelGameSettings/FireSpawnText"), "3");
    // "Defaults" moves the sliders back, and the labels with them.
    ManagerBalance::Instance->ResetToDefaults();
    EXPECT_EQ(ManagerBalance::Instance->Health, 5);
    EXPECT_EQ(run.Text(kBalance + "HealthText"), "5");
}

TEST(GameSettings, AMovedSliderChangesOnlyItsOwnLabel) {
    MenuRun run;
    run.Run(1);
    // The second slider panel is kept in the menu, hidden: no button shows it to a player.
    const std::string p = "Canvas/PanelGameSettings/";
    const char* labels[] = {"FireSpawnText", "WaterSpawnText", "EarthSpawnText",
                            "FireStartText", "WaterStartText", "EarthStartText"};
    std::vector<std::string> before;
    for (const char* l : labels) {
        before.push_back(run.Text(p + l));
    }
    run.Slide(p + "WaterStartRatioSlider", 9.0f);
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const std::string expected = std::string(labels[i]) == "WaterStartText" ? "9" : before[i];
        EXPECT_EQ(run.Text(p + labels[i]), expected) << labels[i];
    }
    // The balance screen's twin slider and number are a different control.
    EXPECT_EQ(ManagerBalance::Instance->WaterStartRatio, 4);
    EXPECT_EQ(run.Text(kBalance + "WaterStartText"), "4");
}

}  // namespace
