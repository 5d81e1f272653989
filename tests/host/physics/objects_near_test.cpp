// The physics world's first sift for objects near a point: each object with a shape near it
// once, whatever its number of shapes; an object centred within the half-side (on the square's
// corner too) always among them; none from far away.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/physics/collider_2d.hpp"
#include "host/physics/physics_world.hpp"
#include "host/physics/rigid_body_2d.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using BodyType = host::RigidBody2D::BodyType;

host::Object& AddBall(Harness& h, const std::string& name, host::Vec2 at, BodyType type) {
    host::Object& o = h.engine().CreateObject(name);
    o.SetPosition({at.x, at.y, 0.0f});
    o.AddComponent<host::RigidBody2D>().SetBodyType(type);
    o.AddComponent<host::CircleCollider2D>().radius = 0.5f;
    return o;
}

TEST(ObjectsNear, ListsEachObjectWithAShapeNearThePointOnce) {
    Harness h;
    AddBall(h, "Moving", {0.0f, 0.0f}, BodyType::Dynamic);
    AddBall(h, "Still", {6.0f, 0.0f}, BodyType::Static);
    host::Object& twoShapes = h.engine().CreateObject("TwoShapes");
    twoShapes.SetPosition({0.0f, 4.0f, 0.0f});
    twoShapes.AddComponent<host::BoxCollider2D>();
    twoShapes.AddComponent<host::BoxCollider2D>().offset = {0.3f, 0.0f};
    const host::PhysicsWorld& world = host::PhysicsWorld::Of(h.engine());

    struct Case {
        const char* what;
        host::Vec2 center;
        float halfSide;
        std::vector<std::string> names;  // sorted
    };
    const Case cases[] = {
        {"a point inside a ball", {0.1f, -0.1f}, 0.0f, {"Moving"}},
        {"a ball centred on the square's corner", {0.7f, 0.7f}, 0.7f, {"Moving"}},
        {"an object of two shapes, once", {0.2f, 4.0f}, 0.1f, {"TwoShapes"}},
        {"a static body", {6.0f, 0.4f}, 0.2f, {"Still"}},
        {"empty ground between them", {3.0f, -2.0f}, 1.0f, {}},
        {"everything", {3.0f, 2.0f}, 5.0f, {"Moving", "Still", "TwoShapes"}},
    };
    for (const Case& c : cases) {
        std::vector<host::Object*> near{nullptr};  // what was there before stays
        world.ObjectsNear(c.center, c.halfSide, near);
        ASSERT_FALSE(near.empty()) << c.what;
        EXPECT_EQ(near.front(), nullptr) << c.what;
        std::vector<std::string> names;
        for (auto it = near.begin() + 1; it != near.end(); ++it) {
            names.push_back((*it)->name);
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names) << c.what;
    }
}

}  // namespace
