// The balance fields take what the rules give meaning to: every balance field of every
// component loads at its edges and refuses one step beyond a bound of safety with the reason in
// its one-line error; in the arena, MaxElements of 0 or below stops timed spawns, a small one
// caps them, a ratio of 0 or below adds nothing of its kind, and health 0 ends the match at the
// first hit on the first health picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/build_list.hpp"
#include "app/game_assets.hpp"
#include "app/game_types.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"
#include "outcome/manager_score.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "support/arena_run.hpp"

namespace {

using nlohmann::json;
// Held in 64 bits so that one step past either 32-bit limit, as the refusal checks take, does not
// overflow.
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Input that is not valid JSON throws from the extraction, so the calling test fails there instead
// of going on with an empty scene.
json ReadScene(const std::string& path) {
    json scene;
    std::ifstream(path) >> scene;
    return scene;
}

/// The first component of `type` anywhere in `node` (objects, children), or null.
json* FindComponent(json& node, const std::string& type) {
    // A node is tested before its children, so the outermost match on a branch wins. The pointer
    // leads into the caller's tree: writing through it edits the scene, and it lasts only as long
    // as that tree.
    if (node.is_object() && node.value("type", "") == type) {
        return &node;
    }
    if (node.is_object() || node.is_array()) {
        for (auto& child : node) {
            if (json* found = FindComponent(child, type)) {
                return found;
            }
        }
    }
    return nullptr;
}

/// The one-line error loading `scene` gives, or "" when it loads.
std::string LoadError(const json& scene) {
    // Only SceneError becomes text. Any other exception passes through and fails the test, so it
    // cannot be mistaken for a refusal.
    try {
        (void)host::ParseScene("edge.json", scene.dump(), app::GameTypes(), app::GameAssets());
    } catch (const host::SceneError& e) {
        return e.what();
    }
    return "";
}

TEST(BalanceEdges, EveryBalanceFieldLoadsAtItsEdgesAndRefusesBeyondWithItsReason) {
    const std::string arena = arena_test::TestScene("fixture.json");
    const std::string menu = app::DataDir() + "/scenes/menu.json";
    const std::string start = "each start element is placed in the arena's first frame";
    const std::string damage = "damage is counted in 32 bits";
    struct Case {
        std::string scene, type, field;
        std::int64_t min, max;
        std::string why;  ///< the reason a value above `max` is refused, or "" for none
    };
    std::vector<Case> cases;
    // Adds one case per named field, giving each group its shared range. An empty name or list
    // means the component has no field of that group.
    const auto balanceFields = [&](const std::string& scene, const std::string& type,
                                   const std::string& maxElements, const std::string& health,
                                   const std::vector<std::string>& starts,
                                   const std::vector<std::string>& ratios) {
        if (!maxElements.empty()) {
            cases.push_back({scene, type, maxElements, kIntMin, kIntMax, ""});
        }
        if (!health.empty()) {
            // Health alone starts at 0 here; limits, start counts and ratios accept negative
            // values down to the 32-bit minimum.
            cases.push_back({scene, type, health, 0, 1000000000, damage});
        }
        for (const std::string& f : starts) {
            cases.push_back({scene, type, f, kIntMin, 1000, start});
        }
        for (const std::string& f : ratios) {
            cases.push_back({scene, type, f, kIntMin, kIntMax, ""});
        }
    };
    balanceFields(arena, "ContainerBalance", "MaxElements", "Health",
                  {"SpawnStartFire", "SpawnStartWater", "SpawnStartEarth"},
                  {"SpawnRatioFire", "SpawnRatioWater", "SpawnRatioEarth"});
    balanceFields(menu, "ManagerBalance", "MaxElements", "Health",
                  {"FireStartRatio", "WaterStartRatio", "EarthStartRatio"},
                  {"FireSpawnRatio", "WaterSpawnRatio", "EarthSpawnRatio"});
    balanceFields(menu, "GameSettings", "", "",
                  {"FireStartRatio", "WaterStartRatio", "EarthStartRatio"},
                  {"FireSpawnRatio", "WaterSpawnRatio", "EarthSpawnRatio"});
    balanceFields(arena, "ElementSpawner", "", "", {"startFire", "startWater", "startEarth"},
                  {"spawnRateFire", "spawnRateWater", "spawnRateEarth"});
    cases.push_back({arena, "ManagerScore", "_damageP1", 0, 1000000000, damage});
    cases.push_back({arena, "ManagerScore", "_damageP2", 0, 1000000000, damage});

    // The scene is read anew for each case, so an extreme value written for one field cannot
    // affect the loading of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + "." + c.field);
        json scene = ReadScene(c.scene);
        json* component = FindComponent(scene, c.type);
        // ASSERT leaves the whole test, not just this case, because loadWith writes through the
        // pointer.
        ASSERT_NE(component, nullptr) << c.scene;
        // Overwrites the same field in the same tree on each call, so only the last value counts
        // and the component pointer stays valid.
        const auto loadWith = [&](std::int64_t v) {
            (*component)[c.field] = v;
            return LoadError(scene);
        };
        // For Health this gives "expected a whole number from 0 to 1000000000 (damage is counted
        // in 32 bits)". The reason is expected in the message on both sides of the range, not just
        // above it.
        const std::string range = "expected a whole number from " + std::to_string(c.min) + " to " +
                                  std::to_string(c.max) + (c.why.empty() ? "" : " (" + c.why + ")");
        // Zero lies inside every range listed, so it is tried as the value between the extremes;
        // where the minimum is 0 it is simply loaded twice.
        for (const std::int64_t fine : {c.min, c.max, std::int64_t{0}}) {
            EXPECT_EQ(loadWith(fine), "") << fine;
        }
        // For a range of 0 to 1000000000 these are -1 and 1000000001; for a full 32-bit range they
        // are values that no longer fit in 32 bits.
        for (const std::int64_t beyond : {c.min - 1, c.max + 1}) {
            const std::string error = loadWith(beyond);
            EXPECT_NE(error.find(c.field + ": " + range + ", got " + std::to_string(beyond)),
                      std::string::npos)
                << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        }
    }
}

/// The base arena with the timed spawner on (every 2 s, longer than an announced element waits,
/// so none is still on its way when the registry is counted) and the balance `changes`.
std::string SpawningArena(const std::string& name, const json& balance) {
    json scene = ReadScene(arena_test::TestScene("fixture.json"));
    // The fixture must contain both an ElementSpawner and a ContainerBalance, as the search
    // results are dereferenced directly.
    json& spawner = *FindComponent(scene, "ElementSpawner");
    spawner["Activated"] = true;
    spawner["defaultSpawnDelay"] = 2.0;
    json& record = *FindComponent(scene, "ContainerBalance");
    // Fields not named in the changes keep the fixture's values.
    for (const auto& [field, value] : balance.items()) {
        record[field] = value;
    }
    const std::filesystem::path dir = std::filesystem::path(CC_TEST_OUT) / "arena";
    std::filesystem::create_directories(dir);
    // The name alone decides the file, so a second call with the same name overwrites the first
    // scene. Callers load each one before writing the next.
    const std::string path = (dir / (name + ".json")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << scene.dump(2) << "\n";
    return path;
}

TEST(BalanceEdges, MaxElementsAndRatiosAtAndBelowZeroSpawnAsTheRulesSay) {
    struct Case {
        const char* what;
        json balance;
        std::size_t elements;  ///< in the registry after 40 s
        /// Kinds that may appear; each listed kind does.
        std::vector<cauldron::Recipe::Elements> kinds;
    };
    using K = cauldron::Recipe::Elements;
    // Only fire is placed at the start, so any other kind found later must have come from timed
    // spawning.
    const json start = {{"SpawnStartFire", 2}, {"SpawnStartWater", 0}, {"SpawnStartEarth", 0}};
    // Merges the case's fields over the common start counts; where both name a field, the case's
    // value wins.
    const auto with = [&](json more) {
        json all = start;
        all.update(more);
        return all;
    };
    // The limit of 12 is the slowest to reach: from 2 start elements it takes ten timed spawns,
    // about 20 s at one every 2 s, well within the 40 s run. The last case bypasses the helper, so
    // its SpawnStartEarth is the fixture's.
    const Case cases[] = {
        {"MaxElements 0 stops timed spawning; the start elements are placed",
         with({{"MaxElements", 0}}),
         2,
         {K::fire}},
        {"a negative MaxElements does the same", with({{"MaxElements", -7}}), 2, {K::fire}},
        {"a small MaxElements caps the timed spawns", with({{"MaxElements", 4}}), 4, {}},
        {"ratios of 0 and below add nothing of their kind",
         with({{"MaxElements", 12},
               {"SpawnRatioFire", 0},
               {"SpawnRatioWater", -3},
               {"SpawnRatioEarth", 2}}),
         12,
         {K::fire, K::earth}},
        {"negative start counts place nothing",
         json{{"MaxElements", 0}, {"SpawnStartFire", -1}, {"SpawnStartWater", -5}},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arena_test::ArenaRun run(SpawningArena("balance-edge", c.balance));
        run.Run(40 * 60);
        const auto& elements = cauldron::ElementRegistry::Instance->elements;
        EXPECT_EQ(elements.size(), c.elements);
        // Collects each kind once, however many elements share it, so the comparison is about
        // which kinds appear and not how many.
        std::vector<K> seen;
        for (const auto& e : elements) {
            const K kind = e->GetComponent<cauldron::ElementController>()->Element();
            if (std::find(seen.begin(), seen.end(), kind) == seen.end()) {
                seen.push_back(kind);
            }
        }
        // An empty list skips the check, as for the cap of 4, where the mix of kinds is left open.
        // Sorting removes the registry's order, so expected kinds must be listed in enum order.
        if (!c.kinds.empty()) {
            std::sort(seen.begin(), seen.end());
            EXPECT_EQ(seen, c.kinds);
        }
    }
}

TEST(BalanceEdges, HealthZeroEndsTheMatchAtTheFirstHitOnTheFirstPicture) {
    // Each side gets its own run, because the first hit finishes the match.
    for (const bool playerOne : {true, false}) {
        SCOPED_TRACE(playerOne ? "goal of player 1" : "goal of player 2");
        arena_test::ArenaRun run(SpawningArena("health-zero", {{"Health", 0}}));
        run.Run(2);
        cauldron::ManagerScore& score = *cauldron::ManagerScore::Instance;
        // Zero damage would already reach a health of 0, so this shows that the match waits for an
        // actual hit before ending.
        EXPECT_FALSE(score.GameFinished()) << "no hit, no end";
        playerOne ? score.SetDamageP1(1) : score.SetDamageP2(1);
        EXPECT_TRUE(score.GameFinished());
        // One point of damage was dealt, yet the picture expected is the one at index 0, not index
        // 1: with health 0 the display stays on the first image.
        const host::Image& image = playerOne ? *score.uiImageP1 : *score.uiImageP2;
        EXPECT_EQ(image.sprite, score.images.front());
    }
}

}  // namespace
