// Each player's recipes, laid out for their end of the arena, turned back upright for the one
// player holding a phone: the panel stays on that player's half, everything in it stays inside
// it, and it reads top to bottom (title, the recipes in order, the close button) and each recipe
// left to right.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/build_list.hpp"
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

Box Turned(const host::Object& o, host::Vec2 pivot, int turns) {
    Box b;
    backends::sdl::UiRectOf(o, b.centre, b.size);
    backends::sdl::TurnAbout(pivot, turns, b.centre, b.size);
    return b;
}

void ExpectInside(const host::Object& o, const Box& panel, host::Vec2 pivot, int turns,
                  const std::string& path) {
    const Box b = Turned(o, pivot, turns);
    EXPECT_GE(b.Left(), panel.Left() - 0.5f) << path;
    EXPECT_LE(b.Right(), panel.Right() + 0.5f) << path;
    EXPECT_GE(b.Bottom(), panel.Bottom() - 0.5f) << path;
    EXPECT_LE(b.Top(), panel.Top() + 0.5f) << path;
    for (const host::Object* child : o.Children()) {
        ExpectInside(*child, panel, pivot, turns, path + "/" + child->name);
    }
}

struct PanelCase {
    const char* path;
    int turns;  // the panel faces the left end (1) or the right end (-1)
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
    const Box upright = Turned(*panel, laidOut.centre, c.turns);
    EXPECT_GE(upright.Left(), laidOut.Left()) << "on the same half as the panel it turns";
    EXPECT_LE(upright.Right(), laidOut.Right());
    for (const host::Object* child : panel->Children()) {
        ExpectInside(*child, upright, laidOut.centre, c.turns, child->name);
    }

    const auto at = [&](const std::string& name) {
        const host::Object* o = run.engine.Find(std::string(c.path) + "/" + name);
        EXPECT_NE(o, nullptr) << name;
        return o != nullptr ? Turned(*o, laidOut.centre, c.turns) : Box{};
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

INSTANTIATE_TEST_SUITE_P(Arena, UprightRecipes,
                         testing::Values(PanelCase{"Canvas/RecipesP1", 1},
                                         PanelCase{"Canvas/RecipesP2", -1}),
                         [](const testing::TestParamInfo<PanelCase>& info) {
                             return info.param.turns > 0 ? "LeftPlayer" : "RightPlayer";
                         });

}  // namespace
