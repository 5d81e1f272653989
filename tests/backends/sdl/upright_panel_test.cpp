// Each player's recipes, laid out for their end of the arena, turned back upright for the one
// player holding a phone: the panel stays on that player's half, everything in it stays inside
// it, and it reads top to bottom (title, the recipes in order, the close button) and each recipe
// left to right. Under the page's bar over the top of the picture it shrinks into the space
// below, its bottom edge (by the close button) where it was.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/build_list.hpp"
#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/ui_order.hpp"
#include "backends/sdl/upright_panel.hpp"
#include "host/core/object.hpp"
#include "support/arena_run.hpp"

namespace {

struct Box {
    host::Vec2 centre;
    host::Vec2 size;
    float Left() const { return centre.x - size.x * 0.5f; }
    float Right() const { return centre.x + size.x * 0.5f; }
    float Bottom() const { return centre.y - size.y * 0.5f; }
    float Top() const { return centre.y + size.y * 0.5f; }
};

Box Placed(const host::Object& o, const backends::sdl::UprightFit& fit) {
    Box b;
    backends::sdl::UiRectOf(o, b.centre, b.size);
    fit.Place(b.centre, b.size);
    return b;
}

void ExpectInside(const host::Object& o, const Box& panel, const backends::sdl::UprightFit& fit,
                  const std::string& path) {
    const Box b = Placed(o, fit);
    EXPECT_GE(b.Left(), panel.Left() - 0.5f) << path;
    EXPECT_LE(b.Right(), panel.Right() + 0.5f) << path;
    EXPECT_GE(b.Bottom(), panel.Bottom() - 0.5f) << path;
    EXPECT_LE(b.Top(), panel.Top() + 0.5f) << path;
    for (const host::Object* child : o.Children()) {
        ExpectInside(*child, panel, fit, path + "/" + child->name);
    }
}

struct PanelCase {
    const char* path;
    int turns;         // the panel faces the left end (1) or the right end (-1)
    float coveredTop;  // canvas pixels the page covers at the top of the screen
};

class UprightRecipes : public testing::TestWithParam<PanelCase> {};

TEST_P(UprightRecipes, StayOnTheirHalfAndReadTopToBottom) {
    const PanelCase& c = GetParam();
    arena_test::ArenaRun run(app::BuildList().at(1));
    const host::Object* panel = run.engine.Find(c.path);
    ASSERT_NE(panel, nullptr) << c.path;
    ASSERT_EQ(backends::sdl::QuarterTurnsUpright(*panel), c.turns);

    Box laidOut;
    backends::sdl::UiRectOf(*panel, laidOut.centre, laidOut.size);
    const backends::sdl::UprightFit fit = backends::sdl::FitUpright(*panel, c.coveredTop);
    const Box upright = Placed(*panel, fit);
    EXPECT_GE(upright.Left(), laidOut.Left()) << "on the same half as the panel it turns";
    EXPECT_LE(upright.Right(), laidOut.Right());
    EXPECT_LE(upright.Top(),
              backends::sdl::kLogicalHeight - c.coveredTop - backends::sdl::kUprightGap + 0.5f)
        << "under what covers the top of the screen";
    // Turned alone, then fitted: the bottom edge (and the close button by it) stays.
    const Box turnedOnly = Placed(*panel, backends::sdl::FitUpright(*panel, 0.0f));
    EXPECT_NEAR(upright.Bottom(), turnedOnly.Bottom(), 0.5f);
    EXPECT_GE(upright.Bottom(), 0.0f) << "on the screen";
    for (const host::Object* child : panel->Children()) {
        ExpectInside(*child, upright, fit, child->name);
    }

    const auto at = [&](const std::string& name) {
        const host::Object* o = run.engine.Find(std::string(c.path) + "/" + name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr ? Placed(*o, fit) : Box{};
    };
    float above = at("Title").Bottom();
    for (const char* recipe :
         {"RecipeAir", "RecipeDeath", "RecipeShit", "RecipeEnergy", "RecipeIce", "RecipeShield"}) {
        const Box row = at(recipe);
        EXPECT_LE(row.Top(), above + 0.5f) << recipe << " below the one before";
        above = row.Bottom();
        const std::string in = std::string(recipe) + "/";
        EXPECT_LT(at(in + "First").centre.x, at(in + "Second").centre.x) << recipe;
        EXPECT_LT(at(in + "Second").centre.x, at(in + "Product").centre.x) << recipe;
        EXPECT_LT(at(in + "Product").centre.x, at(in + "Effect").centre.x) << recipe;
        EXPECT_GT(at(in + "Effect").size.x, at(in + "Effect").size.y) << "its text runs across";
    }
    EXPECT_LT(at("ButtonClose").centre.y, above) << "the close button last";
}

// 138 canvas pixels: the page's bar (44 CSS px buttons, 6 px from the top) on a phone 390 CSS
// px tall; 300 a bar far taller than any the page has.
INSTANTIATE_TEST_SUITE_P(Arena, UprightRecipes,
                         testing::Values(PanelCase{"Canvas/RecipesP1", 1, 0.0f},
                                         PanelCase{"Canvas/RecipesP2", -1, 0.0f},
                                         PanelCase{"Canvas/RecipesP1", 1, 138.0f},
                                         PanelCase{"Canvas/RecipesP2", -1, 138.0f},
                                         PanelCase{"Canvas/RecipesP2", -1, 300.0f}),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                             return std::string(info.param.turns > 0 ? "LeftPlayer"
                                                                     : "RightPlayer") +
                                    "Under" +
                                    std::to_string(static_cast<int>(info.param.coveredTop));
                         });

// The page says how far its bar reaches; a value that makes no sense covers nothing, or at most
// half the screen, and the panel is never turned into nothing.
TEST(UprightRecipes, WhatThePageSaysCoversIsTakenWithinReason) {
    arena_test::ArenaRun run(app::BuildList().at(1));
    const host::Object* panel = run.engine.Find("Canvas/RecipesP1");
    ASSERT_NE(panel, nullptr);
    const backends::sdl::UprightFit none = backends::sdl::FitUpright(*panel, 0.0f);
    EXPECT_EQ(none.scale, 1.0f) << "nothing over the top: the panel as laid out, turned";
    for (const float nothing : {-40.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const backends::sdl::UprightFit fit = backends::sdl::FitUpright(*panel, nothing);
        EXPECT_EQ(fit.scale, 1.0f) << nothing;
        EXPECT_EQ(fit.anchor.y, none.anchor.y) << nothing;
    }
    for (const float huge : {5000.0f, std::numeric_limits<float>::infinity()}) {
        const backends::sdl::UprightFit fit = backends::sdl::FitUpright(*panel, huge);
        const Box b = Placed(*panel, fit);
        EXPECT_GT(fit.scale, 0.0f) << huge;
        EXPECT_LE(b.Top(), backends::sdl::kLogicalHeight * 0.5f) << huge;
    }
}

}  // namespace
