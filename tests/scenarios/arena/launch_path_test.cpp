// The shipped arena stops a launched element at the highest speed a launch can give it: walls,
// goals, raised barriers and lying elements are met, never passed through. And between its
// fixed colliders there is no slot an element could wedge into: two faces either touch or
// leave room for the largest element.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/physics/collider_2d.hpp"
#include "host/render/camera.hpp"
#include "outcome/manager_colliders.hpp"
#include "shared/container_balance.hpp"
#include "shared/element_controller.hpp"
#include "support/arena_run.hpp"

namespace {

using Kind = cauldron::Recipe::Elements;

float Dot(host::Vec2 a, host::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

std::string ArenaFile() {
    return app::BuildList().at(1);
}

/// The arena with nothing in it but what a test places: no start elements, no timed spawns.
struct EmptyArena : arena_test::ArenaRun {
    EmptyArena() : ArenaRun(ArenaFile()) {
        cauldron::ContainerBalance& balance = *cauldron::ContainerBalance::Instance;
        balance.SpawnStartFire = 0;
        balance.SpawnStartWater = 0;
        balance.SpawnStartEarth = 0;
        cauldron::ElementSpawner::Instance->Activated = false;
        Step();
    }

    /// The fastest launch: the finger pulled from one corner of the screen to the other, so
    /// that the aim point lies a screen diagonal away from the element.
    float HighestLaunchSpeed() const {
        const host::Camera& camera = *host::Camera::Main(engine);
        const host::Vec2 screen = engine.ScreenSize();
        const host::Vec3 low = camera.ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
        const host::Vec3 high = camera.ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        const host::Vec3 diagonal{high.x - low.x, high.y - low.y, 0.0f};
        return diagonal.Magnitude() * Touch().launchSpeedFactor;
    }
};

struct Box {
    std::string name;
    float left, right, bottom, top;
};

/// Every box collider of the walls, goals and barriers, in world units.
std::vector<Box> FixedBoxes(const host::Engine& engine) {
    std::vector<Box> out;
    for (const host::Object* o : engine.Objects()) {
        if (o->tag != "Wall" && o->tag != "Goal" && o->tag != "Shield") {
            continue;
        }
        for (const auto& c : o->Components()) {
            if (const auto* box = dynamic_cast<const host::BoxCollider2D*>(c.get())) {
                const host::Vec3 s = o->LossyScale();
                const host::Vec2 centre =
                    o->Position().XY() + host::Vec2{box->offset.x * s.x, box->offset.y * s.y};
                const float hx = box->size.x * std::fabs(s.x) * 0.5f;
                const float hy = box->size.y * std::fabs(s.y) * 0.5f;
                out.push_back(
                    {o->name, centre.x - hx, centre.x + hx, centre.y - hy, centre.y + hy});
            }
        }
    }
    return out;
}

TEST(LaunchPath, AnElementLaunchedAtTheHighestSpeedMeetsWhatLiesInItsWay) {
    struct Case {
        const char* target;  // an object of the scene, or "element" for one placed lying there
        host::Vec3 from;
        host::Vec2 direction;
        int barrier;  // 1 raises BarrierP1, 2 BarrierP2, 0 none
    };
    const Case cases[] = {
        {"WallRight", {4.0f, 3.0f, 0.0f}, {1.0f, 0.0f}, 0},
        {"WallLeft", {-4.0f, 3.0f, 0.0f}, {-1.0f, 0.0f}, 0},
        {"WallTop", {0.0f, -2.0f, 0.0f}, {0.0f, 1.0f}, 0},
        {"WallBottom", {0.0f, 2.0f, 0.0f}, {0.0f, -1.0f}, 0},
        {"GoalP1", {-2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f}, 0},
        {"GoalP2", {2.0f, 0.0f, 0.0f}, {1.0f, 0.0f}, 0},
        {"BarrierP1", {-2.0f, 0.5f, 0.0f}, {-1.0f, 0.0f}, 1},
        {"BarrierP2", {2.0f, -0.5f, 0.0f}, {1.0f, 0.0f}, 2},
        // Two-unit steps from here end either side of the lying element: only a sweep meets it.
        {"element", {-5.0f, -3.0f, 0.0f}, {1.0f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EmptyArena arena;
        if (c.barrier != 0) {
            cauldron::ManagerColliders::Instance->ActivateBarrier(c.barrier == 1);
        }
        host::Ref<host::Object> target;
        if (std::string(c.target) == "element") {
            target = host::Ref<host::Object>(arena.Place(Kind::water, {0.0f, -3.0f, 0.0f}));
        } else {
            ASSERT_NE(arena.engine.Find(c.target), nullptr);
            target = host::Ref<host::Object>(*arena.engine.Find(c.target));
        }
        const host::Ref<host::Object> mover(arena.Place(Kind::fire, c.from));
        const float speed = arena.HighestLaunchSpeed();
        ASSERT_GT(speed, 100.0f) << "a corner-to-corner pull is far faster than a step's reach";
        // What a release does: the velocity toward the aim point and the fired flag.
        mover->GetComponent<host::RigidBody2D>()->SetVelocity(c.direction * speed);
        mover->GetComponent<cauldron::ElementController>()->SetIsFired(true);

        bool met = false;
        for (int frame = 0; frame < 60 && !met; ++frame) {
            arena.Step();
            if (!mover || !target) {
                met = true;  // a craft took them both
                break;
            }
            // Along the line of flight the element's centre stays short of the target's.
            const float ahead = Dot(target->Position().XY() - mover->Position().XY(), c.direction);
            ASSERT_GT(ahead, 0.0f) << "passed through at frame " << frame;
            // Met: the element turned back, or the lying element was pushed on.
            const host::Vec2 back = mover->GetComponent<host::RigidBody2D>()->Velocity();
            const host::Vec2 pushed = target->GetComponent<host::RigidBody2D>()->Velocity();
            met = Dot(back, c.direction) < 0.0f || Dot(pushed, c.direction) > 0.0f;
        }
        EXPECT_TRUE(met) << "no contact within a second";
    }
}

TEST(LaunchPath, NoSlotBetweenFixedCollidersIsNarrowerThanAnElement) {
    EmptyArena arena;
    // The largest element of regular size is a product, one scale step above the template.
    host::Object& product = arena.Place(Kind::death, {0.0f, 0.0f, 0.0f});
    const float radius = product.GetComponent<host::CircleCollider2D>()->radius;
    const host::Vec3 s = product.LossyScale();
    const float diameter = 2.0f * radius * std::max(std::fabs(s.x), std::fabs(s.y));
    ASSERT_GT(diameter, 0.8f);

    const std::vector<Box> boxes = FixedBoxes(arena.engine);
    ASSERT_GE(boxes.size(), 8u) << "four walls, two goals, two barriers at least";
    constexpr float kTouching = 1e-4f;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            SCOPED_TRACE(a.name + " and " + b.name);
            const bool sideBySide = std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
            const bool stacked = std::min(a.right, b.right) > std::max(a.left, b.left);
            float gap = -1.0f;
            if (sideBySide) {
                gap = std::max(a.left - b.right, b.left - a.right);
            } else if (stacked) {
                gap = std::max(a.bottom - b.top, b.bottom - a.top);
            }
            if (gap > kTouching) {
                EXPECT_GE(gap, diameter) << "a slot " << gap << " wide";
            }
        }
    }
}

}  // namespace
