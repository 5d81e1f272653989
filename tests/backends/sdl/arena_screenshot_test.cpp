// The arena in play: the slingshot band drawn between the held element and the finger, and a
// crafted product drawn where the craft placed it.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_assets.hpp"
#include "arena_plan.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "match_plan.hpp"
#include "screenshot_fixture.hpp"

namespace {

using sdl_test::Rgb;
using sdl_test::Shot;
using sdl_test::Sim;

constexpr long kSettled = 30;  // the start elements are placed and lie still

// The element nearest the arena's centre.
host::Object* CentralElement(Sim& sim) {
    host::Object* best = nullptr;
    for (host::Object* o : sim.Engine().Objects()) {
        if (o->tag == "Element" && o->ActiveInHierarchy() &&
            (best == nullptr ||
             o->Position().XY().SqrMagnitude() < best->Position().XY().SqrMagnitude())) {
            best = o;
        }
    }
    return best;
}

TEST(ArenaScreenshot, BandRunsFromTheHeldElementToTheFinger) {
    Shot shot;
    shot.scene = 1;
    std::string name;
    {
        // One game runs in process at a time: its managers are the process's singletons.
        Sim plan(shot);
        plan.RunTo(kSettled);
        host::Object* element = CentralElement(plan);
        ASSERT_NE(element, nullptr);
        name = element->name;
        const host::Vec3 at = element->Position();
        // Pull 2.5 units down and to the left and keep holding.
        const host::Vec3 finger = at + host::Vec3{-2.0f, -1.5f, 0.0f};
        shot.script = sdl_test::TouchLine(kSettled, 0, "began", plan.ScreenOf(at));
        for (int i = 1; i <= 6; ++i) {
            shot.script += sdl_test::TouchLine(kSettled + i, 0, "moved",
                                               plan.ScreenOf(at + (finger - at) * (i / 6.0f)));
        }
    }
    shot.frames = kSettled + 12;
    Sim sim(shot);
    sim.RunTo(shot.frames);
    host::Object& held = sim.Find(name);
    const auto* band = held.GetComponent<host::LineRenderer>();
    ASSERT_NE(band, nullptr);
    ASSERT_TRUE(band->enabled) << "the gesture shows the band while the finger holds";
    ASSERT_GE(band->positions.size(), 2u);
    const host::Vec2 a = sim.ScreenOf(band->positions.front());
    const host::Vec2 b = sim.ScreenOf(band->positions.back());
    ASSERT_GT(host::Vec2::Distance(a, b), 100.0f) << "the band spans the pull";

    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("arena_band", shot);
    // Along the band, away from the element's sprite at one end, the pixels take the band's
    // colour (start to end) over the dark floor.
    const float radius = 0.9f * sim.ScreenOf({1.0f, 0.0f, 0.0f}).x - sim.ScreenOf({}).x;
    int onBand = 0;
    int samples = 0;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        const host::Vec2 p = a + (b - a) * t;
        if (host::Vec2::Distance(p, sim.ScreenOf(held.Position())) < radius) {
            continue;
        }
        const host::Color c{band->startColor.r + (band->endColor.r - band->startColor.r) * t,
                            band->startColor.g + (band->endColor.g - band->startColor.g) * t,
                            band->startColor.b + (band->endColor.b - band->startColor.b) * t, 1.0f};
        ++samples;
        onBand += sdl_test::Near(sdl_test::At(picture, p.x, p.y), static_cast<int>(c.r * 255),
                                 static_cast<int>(c.g * 255), static_cast<int>(c.b * 255), 45)
                      ? 1
                      : 0;
    }
    ASSERT_GT(samples, 8);
    EXPECT_GE(onBand, samples * 8 / 10) << onBand << " of " << samples << " samples on the band";
    // Beside the band, a little off its line, is the floor again.
    const host::Vec2 mid = (a + b) * 0.5f;
    const host::Vec2 normal = host::Vec2{-(b - a).y, (b - a).x}.Normalized();
    const Rgb beside = sdl_test::At(picture, mid.x + normal.x * 40.0f, mid.y + normal.y * 40.0f);
    EXPECT_LT(beside.r + beside.g + beside.b, 330) << "the band is a band, not a wash";
}

}  // namespace

namespace {

bool AnyElementOf(Sim& sim, const std::string& state) {
    return !sdl_test::ElementsOf(sim.Engine(), state).empty();
}

}  // namespace

TEST(ArenaScreenshot, CraftedProductAppearsWhereTheTwoElementsMet) {
    // Fire launched into water crafts air; into earth, death. Whichever pair lies clear.
    const std::vector<std::pair<std::string, std::string>> crafts{{"Water", "Air"},
                                                                  {"Earth", "Death"}};
    Shot shot;
    shot.scene = 1;
    std::string product;
    long crafted = -1;
    for (const auto& [partnerState, productState] : crafts) {
        host::Vec3 fire;
        host::Vec3 partner;
        {
            Sim plan(shot);
            plan.RunTo(kSettled);
            if (!sdl_test::FindClearPair(plan, "Fire", partnerState, fire, partner)) {
                continue;
            }
            shot.script = sdl_test::Slingshot(plan, kSettled, 0, fire, partner, 1.5f);
        }
        const std::string wanted = productState;
        crafted = sdl_test::FirstFrameWhere(shot, kSettled + 200,
                                            [&](Sim& s) { return AnyElementOf(s, wanted); });
        if (crafted > 0) {
            product = productState;
            break;
        }
    }
    ASSERT_GT(crafted, 0) << "no planned launch crafted a product";
    // Long enough for the sparkle burst over the product to have faded.
    shot.frames = crafted + 60;
    Sim sim(shot);
    sim.RunTo(shot.frames);
    const auto products = sdl_test::ElementsOf(sim.Engine(), product);
    ASSERT_EQ(products.size(), 1u);
    host::Object& made = *products.front();
    const auto* sr = made.GetComponent<host::SpriteRenderer>();
    ASSERT_NE(sr, nullptr);
    const host::Vec2 centre = sim.ScreenOf(made.Position());
    const float sizePx =
        sim.ScreenOf({sr->size.x * made.LossyScale().x, 0.0f, 0.0f}).x - sim.ScreenOf({}).x;

    const backends::sdl::RgbaPicture picture = sdl_test::TakeScreenshot("arena_product", shot);
    const assets::Catalogue& catalogue = app::GameCatalogue();
    const float own =
        sdl_test::SpriteDifference(picture, catalogue.DrawSprite(sr->sprite.name), centre, sizePx);
    EXPECT_LT(own, 40.0f) << sr->sprite.name << " is not drawn at its element's place";
    // Every other kind's picture matches that spot clearly worse: the product reads as itself.
    for (const char* other :
         {"element_fire", "element_water", "element_earth", "element_death", "element_shield",
          "element_shit", "element_energy", "element_ice", "element_air"}) {
        if (sr->sprite.name != other) {
            EXPECT_GT(
                sdl_test::SpriteDifference(picture, catalogue.DrawSprite(other), centre, sizePx),
                own + 15.0f)
                << other;
        }
    }
}
