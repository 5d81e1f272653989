// The spawner: the weighted spawn list, the start elements, names and registry order, the
// timed spawn with its bubbles, pop and delay, the element limit and the empty spawn list.

#include <gtest/gtest.h>

#include "shared/container_balance.hpp"
#include "shared/element_controller.hpp"
#include "spawning/element_spawner.hpp"
#include "support/arena_run.hpp"

namespace {

using arena_test::ArenaRun;
using cauldron::ContainerBalance;
using cauldron::ElementController;
using cauldron::ElementSpawner;
using Kind = cauldron::Recipe::Elements;

struct Counts {
    int fire, water, earth;
};

// A fixture arena whose balance record holds `ratios` and `starts` when the spawner starts.
std::unique_ptr<ArenaRun> Arena(Counts ratios, Counts starts, int maxElements = 30,
                                bool activated = false) {
    auto run = std::make_unique<ArenaRun>(arena_test::TestScene("fixture.json"));
    ContainerBalance& b = *ContainerBalance::Instance;
    b.SpawnRatioFire = ratios.fire;
    b.SpawnRatioWater = ratios.water;
    b.SpawnRatioEarth = ratios.earth;
    b.SpawnStartFire = starts.fire;
    b.SpawnStartWater = starts.water;
    b.SpawnStartEarth = starts.earth;
    b.MaxElements = maxElements;
    ElementSpawner::Instance->Activated = activated;
    return run;
}

Kind KindOf(const host::Ref<host::Object>& e) {
    return e->GetComponent<ElementController>()->Element();
}

TEST(ElementSpawner, BuildsTheSpawnListFromTheRatios) {
    using Entry = ElementSpawner::SpawnEntry;
    const struct {
        Counts ratios;
        std::vector<Entry> list;
    } cases[] = {
        {{2, 1, 1}, {{Kind::fire, 2}, {Kind::water, 1}, {Kind::earth, 1}}},
        {{0, 0, 3}, {{Kind::earth, 3}}},
        {{1, -2, 1}, {{Kind::fire, 1}, {Kind::earth, 1}}},
        {{0, 0, 0}, {}},
        // The list's size does not grow with the ratios.
        {{1000000000, 1, 0}, {{Kind::fire, 1000000000}, {Kind::water, 1}}},
    };
    for (const auto& c : cases) {
        auto run = Arena(c.ratios, {0, 0, 0});
        run->Step();
        EXPECT_EQ(ElementSpawner::Instance->SpawnList(), c.list)
            << c.ratios.fire << " " << c.ratios.water << " " << c.ratios.earth;
    }
}

TEST(ElementSpawner, PlacesTheStartElementsInOrderWithoutBubbles) {
    auto run = Arena({1, 1, 1}, {2, 1, 0});
    run->Run(2);
    const auto& elements = run->Registry().elements;
    ASSERT_EQ(elements.size(), 3u);
    const Kind kinds[] = {Kind::fire, Kind::fire, Kind::water};
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i]->name, "Element" + std::to_string(i));
        EXPECT_EQ(KindOf(elements[i]), kinds[i]);
        EXPECT_EQ(elements[i]->tag, "Element");
    }
    EXPECT_EQ(run->ObjectsNamed("Bubbles"), 0);
    EXPECT_EQ(run->Count("sound", "Spawn"), 0) << "the start of a match does not pop a dozen times";
    // Crafted products share the counter.
    EXPECT_EQ(run->Place(Kind::death, {0, 0, 0}).name, "Element3");
    EXPECT_EQ(run->Count("sound", "Spawn"), 0) << "a craft has its own sound";
}

TEST(ElementSpawner, StartPositionsLieInTheSpawnArea) {
    auto run = Arena({1, 1, 1}, {60, 60, 60});
    run->Run(2);  // placed at the end of the second frame, before physics has moved them
    ASSERT_EQ(run->Registry().elements.size(), 180u);
    for (const auto& e : run->Registry().elements) {
        const host::Vec3 p = e->Position();
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_GE(p.y, -4.0f);
        EXPECT_LE(p.y, 4.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST(ElementSpawner, ATimedSpawnShowsBubblesAtOnceAndItsElementOneAndAHalfSecondsLater) {
    auto run = Arena({0, 1, 0}, {0, 0, 0}, 30, true);
    run->Step();  // the first timed spawn is due in the spawner's first frame
    ASSERT_EQ(run->ObjectsNamed("Bubbles"), 1);
    EXPECT_EQ(run->Count("sound", "Spawn"), 1) << "the bubbles rise with a soft pop";
    const host::Vec3 announced = run->engine.Find("Bubbles")->Position();
    const long announcedAt = run->engine.Frame() - 1;
    while (run->Registry().elements.empty() && run->engine.Frame() < 400) {
        run->Step();
    }
    ASSERT_EQ(run->Registry().elements.size(), 1u);
    const long placedAt = run->engine.Frame() - 1;
    EXPECT_EQ(placedAt - announcedAt, 90);  // 1.5 s of 1/60 s frames
    const host::Ref<host::Object>& e = run->Registry().elements.front();
    EXPECT_EQ(e->Position(), announced);
    EXPECT_EQ(KindOf(e), Kind::water);
    EXPECT_EQ(e->name, "Element0");
}

TEST(ElementSpawner, NoTimedSpawnWhileInactiveOrWithoutRoom) {
    const struct {
        const char* what;
        int maxElements;
        bool activated;
    } cases[] = {{"inactive", 30, false}, {"limit 0", 0, true}, {"limit -1", -1, true}};
    for (const auto& c : cases) {
        auto run = Arena({1, 1, 1}, {1, 0, 0}, c.maxElements, c.activated);
        run->Run(600);
        EXPECT_EQ(run->ObjectsNamed("Bubbles"), 0) << c.what;
        EXPECT_EQ(run->Registry().elements.size(), 1u) << c.what;
        // Crafted products are placed all the same.
        run->Place(Kind::ice, {0, 2, 0});
        EXPECT_EQ(run->Registry().elements.size(), 2u) << c.what;
    }
}

TEST(ElementSpawner, AFullRegistrySpawnsInTheFirstFrameWithRoom) {
    auto run = Arena({1, 0, 0}, {2, 0, 0}, 2, true);
    // The first frame's timed spawn is not held back by the start elements, which are still
    // waiting to be placed: the registry ends up one above the limit.
    run->Run(600);  // ten seconds full: the countdown keeps falling
    ASSERT_EQ(run->Registry().elements.size(), 3u);
    EXPECT_EQ(run->ObjectsNamed("Bubbles"), 0);
    run->Registry().DestroyElement("Element0");
    run->Step();
    EXPECT_EQ(run->ObjectsNamed("Bubbles"), 0);  // still at the limit
    run->Registry().DestroyElement("Element1");
    run->Step();
    EXPECT_EQ(run->ObjectsNamed("Bubbles"), 1);
}

TEST(ElementSpawner, AnEmptySpawnListSkipsTheSpawnQuietly) {
    auto run = Arena({0, 0, 0}, {0, 0, 0}, 30, true);
    run->Run(600);
    EXPECT_EQ(run->ObjectsNamed("Bubbles"), 0);
    EXPECT_TRUE(run->Registry().elements.empty());
    EXPECT_EQ(run->CountContaining(" log "), 0);
}

}  // namespace
