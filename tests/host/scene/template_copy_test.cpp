// Copies of a template: the loader reads a template's values once, when it checks the file,
// and every copy gets them as the file gives them, however the copies before it were changed;
// references to objects, components and templates are found anew for each copy among the
// objects built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/animator.hpp"
#include "host/ui/slider.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::FixtureDir;
using host_test::Harness;
using host_test::Needy;
using host_test::Probe;

std::vector<std::string> StateNames(const host::Animator& a) {
    std::vector<std::string> names;
    for (const auto& s : a.states) {
        names.push_back(s.name);
    }
    return names;
}

TEST(TemplateCopy, EachCopyGetsTheFilesValuesAndTheLiveObjectsItNames) {
    Harness h;
    host::Engine& e = h.engine();
    e.LoadSceneFileNow((FixtureDir() / "template_copies.json").string());
    host::Object* target = e.Find("Target");
    ASSERT_NE(target, nullptr);
    const host::TemplateRef ball = e.Find("Spawner")->GetComponent<Needy>()->prefab;
    ASSERT_TRUE(ball);

    for (int copy = 0; copy < 3; ++copy) {
        SCOPED_TRACE("copy " + std::to_string(copy));
        host::Object& o = e.Instantiate(ball, {static_cast<float>(copy), 0.0f, 0.0f});
        auto* needy = o.GetComponent<Needy>();
        auto* slider = o.GetComponent<host::Slider>();
        auto* animator = o.GetComponent<host::Animator>();
        ASSERT_NE(needy, nullptr);
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(needy->speed, 2.5f);
        EXPECT_EQ(needy->target.Get(), target);
        EXPECT_EQ(needy->probe.Get(), target->GetComponent<Probe>());
        EXPECT_EQ(needy->prefab.spec, ball.spec);
        EXPECT_EQ(slider->Value(), 4.0f);
        EXPECT_EQ(StateNames(*animator), (std::vector<std::string>{"Fire", "Water"}));
        // What a copy does to its own values stays with it.
        needy->speed = 9.0f;
        needy->target.Reset();
        slider->SetValue(1.0f);
        animator->states.clear();
    }
}

}  // namespace
