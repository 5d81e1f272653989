// Elements whose state matters to the players, played into being in the real arena: a charged
// energy element with its charge written beside it, and a frozen ice wall beside a loose ice
// element, each drawn so that it reads as what it is.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/game_assets.hpp"
#include "arena_plan.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"
#include "match_plan.hpp"
#include "screenshot_fixture.hpp"
#include "shared/element_controller.hpp"

namespace {

using sdl_test::Rgb;
using sdl_test::Shot;
using sdl_test::Sim;

// Launches an element playing one of `movers` into one playing `target`, from frame `at`,
// and returns the first frame after which `done` holds (the script then holds the launch),
// or -1 with the script unchanged.
long Launch(Shot& shot, long at, const std::vector<std::string>& movers, const std::string& target,
            const std::function<bool(Sim&)>& done) {
    const std::string lead = shot.script;
    for (const std::string& mover : movers) {
        for (const float pull : {1.5f, 2.0f}) {
            {
                Sim sim(shot);
                sim.RunTo(at);
                host::Vec3 from;
                host::Vec3 to;
                if (!sdl_test::FindClearPair(sim, mover, target, from, to)) {
                    break;
                }
                shot.script = lead + sdl_test::Slingshot(sim, at, 0, from, to, pull);
            }
            const long when = sdl_test::FirstFrameWhere(shot, at + 240, done);
            if (when > 0) {
                return when;
            }
            shot.script = lead;
        }
    }
    return -1;
}

std::vector<cauldron::ElementController*> Kind(Sim& s, const std::string& state) {
    std::vector<cauldron::ElementController*> out;
    for (host::Object* o : sdl_test::ElementsOf(s.Engine(), state)) {
        out.push_back(o->GetComponent<cauldron::ElementController>());
    }
    return out;
}

bool Charged(Sim& s) {
    for (auto* c : Kind(s, "Energy")) {
        if (c->SpecialEffectModifier() > 0) {
            return true;
        }
    }
    return false;
}

// Plays the arena of `seed` to a charged energy element, a frozen wall and a loose ice
// element; the shot's frames end a second after the last of them.
std::optional<Shot> PlanLooks(std::uint64_t seed) {
    Shot shot;
    shot.scene = 1;
    shot.seed = seed;
    const auto count = [](const std::string& state) {
        return [state](Sim& s) { return !sdl_test::ElementsOf(s.Engine(), state).empty(); };
    };
    // The ice first, while the start's four water elements are all there.
    const auto both = [](Sim& s) {
        return !sdl_test::ElementsOf(s.Engine(), "Ice").empty() &&
               !sdl_test::ElementsOf(s.Engine(), "IceWall").empty();
    };
    const std::vector<std::pair<std::vector<std::string>, std::string>> steps{
        {{"Water"}, "Water"},
        {{"Earth", "Fire"}, "Ice"},
        {{"Water"}, "Water"},
        {{"Fire"}, "Fire"},
        {{"Earth", "Water", "Fire"}, "Energy"}};
    const std::vector<std::function<bool(Sim&)>> done{count("Ice"), count("IceWall"), both,
                                                      count("Energy"), Charged};
    long t = 10;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        t = Launch(shot, t + 20, steps[i].first, steps[i].second, done[i]);
        if (t < 0) {
            return std::nullopt;
        }
    }
    shot.frames = t + 20;
    return shot;
}

struct Seen {
    host::Vec2 centre;
    float sizePx = 0.0f;
    std::string sprite;
};

Seen SeenOf(Sim& sim, host::Object& o) {
    const auto* sr = o.GetComponent<host::SpriteRenderer>();
    const float size =
        sim.ScreenOf({sr->size.x * o.LossyScale().x, 0.0f, 0.0f}).x - sim.ScreenOf({}).x;
    return {sim.ScreenOf(o.Position()), size, sr->sprite.name};
}

TEST(ElementLooksScreenshot, ChargeBesideEnergyAndAFrozenWallBesideLooseIce) {
    std::optional<Shot> planned;
    for (std::uint64_t seed = 1; seed <= 12 && !planned; ++seed) {
        planned = PlanLooks(seed);
    }
    ASSERT_TRUE(planned.has_value()) << "no seed let the plan craft, charge and freeze";
    const Shot shot = *planned;
    Seen wall;
    Seen loose;
    host::Vec2 label;
    host::Vec2 labelSize;
    std::string charge;
    {
        Sim sim(shot);
        sim.RunTo(shot.frames);
        const auto walls = sdl_test::ElementsOf(sim.Engine(), "IceWall");
        const auto ices = sdl_test::ElementsOf(sim.Engine(), "Ice");
        ASSERT_FALSE(walls.empty());
        ASSERT_FALSE(ices.empty());
        wall = SeenOf(sim, *walls.front());
        loose = SeenOf(sim, *ices.front());
        for (host::Object* o : sim.Engine().Objects()) {
            if (o->name == "ChargeLabel" && o->ActiveInHierarchy()) {
                label = o->Position().XY();
                labelSize = o->GetComponent<host::UiRect>()->size;
                charge = o->GetComponent<host::TextLabel>()->text;
            }
        }
    }
    EXPECT_EQ(wall.sprite, "ice_wall");
    EXPECT_EQ(loose.sprite, "element_ice");
    ASSERT_FALSE(charge.empty()) << "no charge label shows";
    EXPECT_GE(std::stoi(charge), 1);

    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("element_looks", shot);
    const assets::Catalogue& catalogue = app::GameCatalogue();
    const assets::Image wallImage = catalogue.DrawSprite("ice_wall");
    const assets::Image iceImage = catalogue.DrawSprite("element_ice");
    // Each is drawn as itself, and clearly not as the other.
    const float wallOwn = sdl_test::SpriteDifference(picture, wallImage, wall.centre, wall.sizePx);
    const float wallOther = sdl_test::SpriteDifference(picture, iceImage, wall.centre, wall.sizePx);
    const float iceOwn = sdl_test::SpriteDifference(picture, iceImage, loose.centre, loose.sizePx);
    const float iceOther =
        sdl_test::SpriteDifference(picture, wallImage, loose.centre, loose.sizePx);
    // The loose flake is thin and its glow shows between its arms: a looser bound for it.
    EXPECT_LT(wallOwn, 40.0f);
    EXPECT_LT(iceOwn, 50.0f);
    EXPECT_GT(wallOther, wallOwn + 15.0f);
    EXPECT_GT(iceOther, iceOwn + 15.0f)
        << wallOwn << " " << wallOther << " " << iceOwn << " " << iceOther;
    // The charge is written in bright yellow beside its element.
    EXPECT_GT(sdl_test::ShareIn(picture, label, labelSize * 0.8f,
                                [](Rgb c) { return c.r > 220 && c.g > 200 && c.b < 140; }),
              0.04f);
}

}  // namespace
