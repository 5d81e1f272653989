// The arena scene as shipped: what the rest of the game relies on in its data, and a match
// left to itself that runs without errors and keeps the element count in bounds.

#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "host/physics/collider_2d.hpp"
#include "host/render/animator.hpp"
#include "host/render/camera.hpp"
#include "host/render/particle_system.hpp"
#include "host/scene/scene_spec.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/ui_rect.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "support/arena_run.hpp"

namespace {

std::string ArenaFile() {
    return app::BuildList().at(1);
}

// No element can come to rest with its centre under a control or the hearts: every point of
// them lies within an element's radius of a wall (or inside one), where no centre can be. So a
// finger on an element's centre takes the element, never the control over its rim.
TEST(ArenaScene, NoElementCentreCanLieUnderTheControlsOrTheHearts) {
    arena_test::ArenaRun run(ArenaFile());
    run.Run(3);  // the start elements are placed
    float radius = 1e9f;
    for (const auto& e : run.Registry().elements) {
        const float r = e->GetComponent<host::CircleCollider2D>()->radius;
        const host::Vec3 s = e->LossyScale();
        radius = std::min(radius, r * std::min(std::fabs(s.x), std::fabs(s.y)));
    }
    ASSERT_LT(radius, 1e9f) << "no element to measure";
    std::vector<const host::BoxCollider2D*> walls;
    for (host::Object* o : run.engine.Objects()) {
        if (o->tag == "Wall") {
            if (const auto* box = o->GetComponent<host::BoxCollider2D>()) {
                walls.push_back(box);
            }
        }
    }
    const host::Camera& camera = *host::Camera::Main(run.engine);
    for (const char* path : {"Canvas/QuitButton", "Canvas/PauseButton", "Canvas/HelpP1",
                             "Canvas/HelpP2", "Canvas/HealthP1", "Canvas/HealthP2"}) {
        const host::Object& control = *run.engine.Find(path);
        const host::Vec2 size = control.GetComponent<host::UiRect>()->size;
        const host::Vec3 centre = control.Position();
        int open = 0;
        constexpr int kSteps = 20;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const float sx = centre.x + size.x * (static_cast<float>(i) / kSteps - 0.5f);
                const float sy = centre.y + size.y * (static_cast<float>(j) / kSteps - 0.5f);
                const host::Vec3 w = camera.ScreenToWorldPoint({sx, sy, 0.0f});
                const bool covered = std::any_of(walls.begin(), walls.end(), [&](const auto* b) {
                    const host::Vec3 at = b->GetObject().Position();
                    const float dx =
                        std::max(0.0f, std::abs(w.x - at.x - b->offset.x) - b->size.x * 0.5f);
                    const float dy =
                        std::max(0.0f, std::abs(w.y - at.y - b->offset.y) - b->size.y * 0.5f);
                    return dx * dx + dy * dy < radius * radius;
                });
                open += covered ? 0 : 1;
            }
        }
        EXPECT_EQ(open, 0) << path << ": an element's centre can lie under points of it";
    }
}

TEST(ArenaScene, EveryEffectTemplateRemovesItselfWhenPlayedOut) {
    arena_test::ArenaRun run(ArenaFile());
    cauldron::ElementSpawner::Instance->Activated = false;  // no bubbles of its own
    const auto spec = run.engine.ParseSceneFile(ArenaFile());
    std::vector<std::string> effects;
    for (const auto& [name, templ] : spec->templates) {
        // Elements and charge labels stay as long as their owners keep them.
        if (name == "Element" || name == "ChargeLabel") {
            continue;
        }
        effects.push_back(name);
        host::TemplateRef ref{name, spec, &templ};
        run.engine.Instantiate(ref, {0.0f, 6.0f, 0.0f});
    }
    ASSERT_GE(effects.size(), 9u);  // the bubbles and the eight bursts
    run.Run(3 * 60);
    for (const std::string& name : effects) {
        EXPECT_EQ(run.ObjectsNamed(name), 0) << name << " is still there after 3 s";
    }
}

TEST(ArenaScene, TheElementTemplateCarriesWhatElementsNeed) {
    arena_test::ArenaRun run(ArenaFile());
    run.Step();
    host::Object& e = run.Place(cauldron::Recipe::Elements::fire, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(e.tag, "Element");
    std::set<std::string> states;
    for (const host::AnimatorState& s : e.GetComponent<host::Animator>()->states) {
        states.insert(s.name);
    }
    EXPECT_EQ(states, (std::set<std::string>{"Fire", "Water", "Earth", "Death", "Shield", "Shit",
                                             "Energy", "Ice", "Air", "IceWall"}));
    EXPECT_FALSE(e.GetComponent<host::LineRenderer>()->enabled);  // the band shows when held
    EXPECT_GE(e.GetComponent<host::LineRenderer>()->positions.size(), 2u);
    EXPECT_NE(e.GetComponent<host::ParticleSystem>()->stopAction,
              host::ParticleSystem::StopAction::Destroy);
}

TEST(ArenaScene, GoalsBarriersRecordsAndHealthImagesAreInPlace) {
    arena_test::ArenaRun run(ArenaFile());
    run.Step();
    for (const char* goal : {"GoalP1", "GoalP2"}) {
        ASSERT_NE(run.engine.Find(goal), nullptr) << goal;
        EXPECT_EQ(run.engine.Find(goal)->tag, "Goal");
    }
    EXPECT_LT(run.engine.Find("GoalP1")->Position().x, run.engine.Find("GoalP2")->Position().x);
    const cauldron::ManagerColliders& colliders = *cauldron::ManagerColliders::Instance;
    EXPECT_EQ(colliders.barrierLeft->name, "BarrierP1");
    EXPECT_EQ(colliders.barrierRight->name, "BarrierP2");
    EXPECT_EQ(colliders.barrierLeft->tag, "Shield");
    EXPECT_EQ(colliders.barrierRight->tag, "Shield");

    const host::Object* container = run.engine.Find("Container");
    ASSERT_NE(container, nullptr);
    EXPECT_NE(container->GetComponent<cauldron::ContainerBalance>(), nullptr);
    EXPECT_NE(container->GetComponent<cauldron::ContainerPlayers>(), nullptr);
    EXPECT_NE(container->GetComponent<cauldron::ContainerWinner>(), nullptr);
    EXPECT_TRUE(container->SurvivesSceneLoads());

    // Damage 0 to 10, the largest health the balance screen offers, each has its own sprite.
    const cauldron::ManagerScore& score = *cauldron::ManagerScore::Instance;
    ASSERT_EQ(score.images.size(), 11u);
    for (std::size_t i = 0; i < score.images.size(); ++i) {
        EXPECT_EQ(score.images[i].name, "health_" + std::to_string(i));
    }
    EXPECT_LE(cauldron::ContainerBalance::Instance->Health, 10);
    EXPECT_FALSE(score.banner->ActiveSelf());
}

TEST(ArenaScene, AMatchLeftToItselfRunsCleanlyWithinTheElementLimit) {
    arena_test::ArenaRun run(ArenaFile(), 5);
    const int maxElements = cauldron::ContainerBalance::Instance->MaxElements;
    std::size_t most = 0;
    for (int frame = 0; frame < 2 * 60 * 60; ++frame) {
        run.Step();
        most = std::max(most, run.Registry().elements.size());
    }
    EXPECT_EQ(run.CountContaining("Error in"), 0);
    // Nobody launches, so nothing crafts: the timed spawner fills up to its limit and stops
    // (the spawn due in its first frame comes on top of the start elements).
    EXPECT_EQ(most, static_cast<std::size_t>(maxElements));
    EXPECT_EQ(run.Registry().elements.size(), static_cast<std::size_t>(maxElements));
}

}  // namespace
