// Scene loads: at the end of the frame, objects marked to survive stay, the rest (and their
// routines) go; a duplicate manager destroys its own object; a bad scene changes nothing; a
// file read ahead of its load builds nothing until then.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "host/scene/scene_error.hpp"
#include "support/engine_harness.hpp"

namespace {

using host_test::FixtureDir;
using host_test::Harness;
using host_test::Probe;
using host_test::TestManager;
using Lines = std::vector<std::string>;

std::vector<std::string> BuildList() {
    return {(FixtureDir() / "first_scene.json").string(),
            (FixtureDir() / "second_scene.json").string(),
            (FixtureDir() / "broken_scene.json").string()};
}

Lines Names(const host::Engine& e) {
    Lines names;
    for (const host::Object* o : e.Objects()) {
        names.push_back(o->name);
    }
    return names;
}

host::Routine Ticks(host::Ref<Probe> probe) {
    for (;;) {
        co_await host::NextFrame();
        probe->Say("tick");
    }
}

TEST(SceneLoad, SurvivorsStayAndADuplicateManagerDestroysItsOwnObject) {
    Harness h(BuildList());
    host::Engine& e = h.engine();
    e.LoadSceneNow(0);
    EXPECT_EQ(e.ActiveScene(), 0);
    host::Object* manager = e.Find("Manager");
    ASSERT_NE(manager, nullptr);
    const host::Ref<host::Object> managerRef(*manager);
    ASSERT_EQ(TestManager::Instance.Get(), manager->GetComponent<TestManager>());
    Probe& local = *e.Find("Local/LocalChild")->GetComponent<Probe>();
    local.StartRoutine(Ticks(host::Ref<Probe>(local)));
    Probe& kept = *manager->GetComponent<Probe>();
    kept.StartRoutine(Ticks(host::Ref<Probe>(kept)));
    h.Run(2);

    h.Clear();
    e.LoadScene(1);
    EXPECT_EQ(e.ActiveScene(), 0) << "a requested load waits for the end of the frame";
    h.Run(1);

    EXPECT_EQ(e.ActiveScene(), 1);
    EXPECT_EQ(Names(e), (Lines{"Manager", "Other"}));
    EXPECT_EQ(e.Find("Manager"), managerRef.Get()) << "the survivor, not the newcomer";
    EXPECT_EQ(managerRef->GetComponent<Probe>()->value, 1);
    EXPECT_EQ(TestManager::Instance.Get(), managerRef->GetComponent<TestManager>());
    // The newcomer woke, saw a live instance and took its own object away in the same frame.
    const Lines managers = h.Matching("Manager.");
    EXPECT_NE(std::find(managers.begin(), managers.end(), "2 Manager.Awake"), managers.end());
    EXPECT_EQ(h.Matching("Manager.Destroyed"), (Lines{"2 Manager.Destroyed"}));
    EXPECT_EQ(h.Matching("Local"),
              (Lines{"2 Local.Update", "2 LocalChild.Update", "2 LocalChild.tick",
                     "2 LocalChild.Destroyed", "2 Local.Destroyed"}));

    h.Clear();
    h.Run(3);
    // The survivor's routine goes on; the unloaded scene's routine never resumes.
    EXPECT_EQ(h.Matching("tick"), (Lines{"3 Manager.tick", "4 Manager.tick", "5 Manager.tick"}));
    EXPECT_EQ(h.Matching("Start"), (Lines{"3 Other.Start"}));
}

TEST(SceneLoad, LoadingTheFirstSceneAgainKeepsOneManager) {
    Harness h(BuildList());
    host::Engine& e = h.engine();
    e.LoadSceneNow(0);
    const host::Ref<host::Object> first(*e.Find("Manager"));
    e.LoadScene(0);
    h.Run(1);
    EXPECT_EQ(Names(e), (Lines{"Manager", "Local", "LocalChild"}));
    EXPECT_EQ(e.Find("Manager"), first.Get());
}

TEST(SceneLoad, ABadSceneCreatesNothingAndKeepsTheCurrentOne) {
    Harness h(BuildList());
    host::Engine& e = h.engine();
    e.LoadSceneNow(0);
    const Lines before = Names(e);

    EXPECT_THROW(e.LoadSceneNow(2), host::SceneError);
    EXPECT_EQ(Names(e), before);
    EXPECT_THROW(e.LoadSceneFileNow((FixtureDir() / "broken_scene.json").string()),
                 host::SceneError);
    EXPECT_EQ(Names(e), before);

    // Requested in a frame, the failure is logged at the end of it and play goes on.
    h.Clear();
    e.LoadScene(2);
    h.Run(1);
    EXPECT_EQ(Names(e), before);
    EXPECT_EQ(e.ActiveScene(), 0);
    EXPECT_EQ(h.Matching("Error"),
              (Lines{"0 Error in loading scene 2: broken_scene.json: "
                     "objects[2].components[0].value: expected a whole number, got \"many\""}));
    e.LoadScene(7);
    h.Run(1);
    EXPECT_EQ(h.Matching("scene 7"),
              (Lines{"1 Error in loading scene 7: there is no scene 7 in the build list (it has 3 "
                     "scenes)"}));
    EXPECT_TRUE(h.Matching("Fine").empty());
}

TEST(SceneLoad, AFileReadAheadBuildsNothingUntilItsLoadAndABadOneStillSaysWhyThen) {
    Harness h(BuildList());
    host::Engine& e = h.engine();
    e.LoadSceneNow(0);
    const Lines before = Names(e);

    EXPECT_FALSE(e.SceneRead(1));
    EXPECT_TRUE(e.ReadSceneAhead(1));
    EXPECT_TRUE(e.SceneRead(1));
    EXPECT_EQ(Names(e), before);
    EXPECT_FALSE(e.ReadSceneAhead(2)) << "a bad file";
    EXPECT_FALSE(e.SceneRead(2));
    EXPECT_FALSE(e.ReadSceneAhead(7)) << "no such scene";
    EXPECT_EQ(Names(e), before);
    EXPECT_TRUE(h.Matching("Error").empty()) << "reading ahead reports nothing";

    e.LoadScene(1);
    h.Run(1);
    EXPECT_EQ(Names(e), (Lines{"Manager", "Other"}));
    h.Clear();
    e.LoadScene(2);
    h.Run(1);
    EXPECT_EQ(e.ActiveScene(), 1);
    EXPECT_EQ(h.Matching("Error"),
              (Lines{"1 Error in loading scene 2: broken_scene.json: "
                     "objects[2].components[0].value: expected a whole number, got \"many\""}));
}

TEST(SceneLoad, LoadingAtOnceFromInsideAFrameIsRefusedAndLogged) {
    // Replacing every object while the frame walks them would free the caller under its feet;
    // inside a frame only the requested load (at the end of the frame) is allowed.
    Harness h(BuildList());
    host::Engine& e = h.engine();
    e.LoadSceneNow(0);
    e.Find("Local")->GetComponent<Probe>()->onUpdate = [&e](Probe&) {
        if (e.Frame() == 1) {
            e.LoadSceneNow(1);
        }
    };
    h.Run(3);
    EXPECT_EQ(h.Matching("Error"),
              (Lines{"1 Error in Probe.Update on Local: LoadSceneNow(1) was called inside a frame; "
                     "use LoadScene(1), which loads at the end of the frame"}));
    EXPECT_EQ(e.ActiveScene(), 0);
    EXPECT_EQ(Names(e), (Lines{"Manager", "Local", "LocalChild"}));
}

}  // namespace
