// A particle system is on the frame's update list only while it has something to do: played
// and not paused. Paused, its particles stay where they are; played out, it leaves the list
// until it is played again.

#include <gtest/gtest.h>

#include "host/render/particle_system.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;

host::ParticleSystem& AddSystem(Harness& h) {
    host::Object& o = h.engine().CreateObject("Sparks");
    auto& ps = o.AddComponent<host::ParticleSystem>();
    ps.burst = 5;
    ps.lifetime = {0.5f, 0.5f};
    ps.speed = {1.0f, 1.0f};
    ps.duration = 0.1f;
    return ps;
}

TEST(ParticleSystem, IsUpdatedOnlyWhilePlayingAndNotPaused) {
    Harness h;
    host::ParticleSystem& ps = AddSystem(h);
    h.Run(1);
    EXPECT_FALSE(ps.Updating()) << "never played";

    ps.Play();
    EXPECT_TRUE(ps.Updating());
    h.Run(3);
    ASSERT_EQ(ps.Particles().size(), 5u);
    const float flown = ps.Particles().front().age;
    EXPECT_GT(flown, 0.0f);

    ps.Pause();
    EXPECT_FALSE(ps.Updating());
    h.Run(10);
    EXPECT_FLOAT_EQ(ps.Particles().front().age, flown) << "paused particles stay as they are";

    ps.Play();
    EXPECT_TRUE(ps.Updating()) << "resumed";
    h.Run(60);
    EXPECT_TRUE(ps.Particles().empty());
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.Updating()) << "played out";

    ps.Play();
    h.Run(1);
    EXPECT_TRUE(ps.Updating()) << "played again";
    EXPECT_EQ(ps.Particles().size(), 5u);
}

}  // namespace
