// Deferred destruction: a destroyed object and its components stay readable until the end of
// the frame, lookups skip it at once, and handles give null afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::Harness;
using host_test::Probe;

TEST(Destruction, HandlesGoNullWithTheObjectAndItsChildren) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& parent = e.CreateObject("Parent");
    parent.AddComponent<Probe>().value = 7;
    host::Object& child = e.CreateObject("Kid", &parent);
    child.AddComponent<Probe>();
    const host::Ref<host::Object> parentRef(parent);
    const host::Ref<host::Object> childRef(child);
    const host::Ref<Probe> probeRef(*parent.GetComponent<Probe>());

    e.Destroy(parent);
    // Requested only: everything still reads, but lookups already skip it.
    EXPECT_EQ(probeRef->value, 7);
    EXPECT_TRUE(childRef->IsDestroyRequested());
    EXPECT_EQ(e.Find("Parent"), nullptr);
    EXPECT_EQ(e.Find("Kid"), nullptr);
    h.Run(1);

    EXPECT_EQ(parentRef.Get(), nullptr);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_FALSE(probeRef);
    EXPECT_THROW((void)probeRef->value, host::NullReferenceError);
    // Children go before their parent, so a child's last words never see a freed parent.
    EXPECT_EQ(h.Matching("Destroyed"),
              (std::vector<std::string>{"0 Kid.Destroyed", "0 Parent.Destroyed"}));
    EXPECT_TRUE(e.Objects().empty());
    // No Start or Update ever reached the destroyed probes.
    EXPECT_TRUE(h.Matching(".Start").empty());
}

TEST(Destruction, LaterUpdatesOfTheSameFrameStillReadTheDoomedObject) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& doomed = e.CreateObject("Doomed");
    doomed.AddComponent<Probe>().value = 3;
    e.CreateObject("Part", &doomed);
    const host::Ref<host::Object> doomedRef(doomed);
    const host::Ref<Probe> probeRef(*doomed.GetComponent<Probe>());

    bool destroyedThisFrame = false;
    h.AddProbe("Destroyer").onUpdate = [&](Probe&) {
        if (e.Frame() == 1) {
            e.Destroy(*doomedRef);
            destroyedThisFrame = true;
        }
    };
    std::vector<std::string> report;
    h.AddProbe("Reader").onUpdate = [&](Probe&) {
        if (!destroyedThisFrame) {
            return;
        }
        destroyedThisFrame = false;
        report.push_back(doomedRef.Get() != nullptr ? "ref alive" : "ref null");
        report.push_back(probeRef.Get() != nullptr ? "value " + std::to_string(probeRef->value)
                                                   : "no probe");
        report.push_back(doomedRef->Child(0) != nullptr ? "child alive" : "no child");
        report.push_back(e.Find("Doomed") == nullptr ? "Find skips it" : "Find sees it");
        report.push_back(e.Find("Doomed/Part") == nullptr ? "path skips it" : "path sees it");
        report.push_back(e.Find("Part") == nullptr ? "child skipped" : "child seen");
    };
    h.Run(2);
    EXPECT_EQ(report,
              (std::vector<std::string>{"ref alive", "value 3", "child alive", "Find skips it",
                                        "path skips it", "child skipped"}));
    EXPECT_EQ(doomedRef.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // It went once, at the end of the frame it was destroyed in.
    EXPECT_EQ(h.Matching("Doomed.Destroyed"), (std::vector<std::string>{"1 Doomed.Destroyed"}));
}

TEST(Destruction, DestroyingAChildDetachesItAndSparesTheParent) {
    Harness h;
    host::Engine& e = h.engine();
    host::Object& parent = e.CreateObject("Parent");
    host::Object& a = e.CreateObject("A", &parent);
    e.CreateObject("B", &parent);
    const host::Ref<host::Object> parentRef(parent);
    e.Destroy(a);
    e.Destroy(a);
    h.Run(1);
    ASSERT_NE(parentRef.Get(), nullptr);
    ASSERT_EQ(parent.Children().size(), 1u);
    EXPECT_EQ(parent.Child(0)->name, "B");
    EXPECT_EQ(parent.FindChild("A"), nullptr);
    EXPECT_NE(e.Find("Parent/B"), nullptr);
}

/// Writes "<object>#<number>" to a list when it is freed.
class Farewell : public host::Component {
  public:
    Farewell(std::vector<std::string>& freed, int number) : freed_(freed), number_(number) {}
    ~Farewell() override { freed_.push_back(name_ + "#" + std::to_string(number_)); }
    void Awake() override { name_ = GetObject().name; }

  private:
    std::vector<std::string>& freed_;
    int number_;
    std::string name_;
};

TEST(Destruction, ObjectsOfOneFrameGoNewestFirstAndTheirComponentsFirstToLast) {
    // The order things are freed in decides the order bodies leave the physics world, and so
    // the ids Box2D gives the next ones: it must be the same in every standard library.
    Harness h;
    host::Engine& e = h.engine();
    std::vector<std::string> freed;
    for (const char* name : {"A", "B", "C"}) {
        host::Object& o = e.CreateObject(name);
        for (int number = 1; number <= 3; ++number) {
            o.AddComponent<Farewell>(freed, number);
        }
    }
    host::Object& kept = e.CreateObject("Kept");
    e.Destroy(*e.Find("A"));
    e.Destroy(*e.Find("C"));
    e.Destroy(*e.Find("B"));
    h.Run(1);
    EXPECT_EQ(freed, (std::vector<std::string>{"C#1", "C#2", "C#3", "B#1", "B#2", "B#3", "A#1",
                                               "A#2", "A#3"}));
    EXPECT_EQ(e.Objects(), std::vector<host::Object*>{&kept});
}

}  // namespace
