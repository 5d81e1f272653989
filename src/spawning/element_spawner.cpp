#include "spawning/element_spawner.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/balance_ranges.hpp"
#include "shared/container_balance.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

host::Ref<ElementSpawner> ElementSpawner::Instance;

namespace {

// Seconds between the bubbles of a timed spawn and its element.
constexpr float kAnnounceDelay = 1.5f;

// What the spawner needs the balance record for, in the error when the scene has none.
constexpr std::string_view kReadsBalance = "the spawner reads its counts and ratios from it";

void Append(std::vector<ElementSpawner::SpawnEntry>& list, Recipe::Elements kind,
            std::int32_t times) {
    if (times > 0) {
        list.push_back({kind, times});
    }
}

}  // namespace

void ElementSpawner::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ElementSpawner::Start() {
    const ContainerBalance& balance = host::Required<ContainerBalance>(kReadsBalance);
    spawnList.clear();
    Append(spawnList, Recipe::Elements::fire, balance.SpawnRatioFire);
    Append(spawnList, Recipe::Elements::water, balance.SpawnRatioWater);
    Append(spawnList, Recipe::Elements::earth, balance.SpawnRatioEarth);

    const std::pair<Recipe::Elements, std::int32_t> starts[] = {
        {Recipe::Elements::fire, balance.SpawnStartFire},
        {Recipe::Elements::water, balance.SpawnStartWater},
        {Recipe::Elements::earth, balance.SpawnStartEarth}};
    for (const auto& [kind, count] : starts) {
        for (std::int32_t i = 0; i < count; ++i) {
            StartRoutine(PlaceElement(RandomPosition(), static_cast<int>(kind), 0.0f));
        }
    }
}

void ElementSpawner::Update() {
    if (!Activated) {
        return;
    }
    spawnDelay -= GetEngine().DeltaTime();
    if (spawnDelay > 0.0f) {
        return;
    }
    // While full the countdown keeps falling, so the first frame with room spawns at once.
    if (static_cast<std::int32_t>(host::Required<ElementRegistry>().elements.size()) >=
        host::Required<ContainerBalance>(kReadsBalance).MaxElements) {
        return;
    }
    spawnDelay = defaultSpawnDelay;
    if (spawnList.empty()) {
        // All three ratios are 0: there is no kind to draw, so this spawn is skipped.
        return;
    }
    const host::Vec3 position = RandomPosition();
    // The same draw as over a list holding each kind `weight` times: an index below the total,
    // then the kind whose run of entries holds it. Totals beyond an int (only code can set
    // such ratios) are cut to the largest int.
    std::int64_t total = 0;
    for (const SpawnEntry& e : spawnList) {
        total += e.weight;
    }
    const auto n = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    std::int64_t i = GetEngine().GetRandom().Range(0, n);
    Recipe::Elements kind = spawnList.back().kind;
    for (const SpawnEntry& e : spawnList) {
        if (i < e.weight) {
            kind = e.kind;
            break;
        }
        i -= e.weight;
    }
    SpawnElement(position, static_cast<int>(kind), false);
}

void ElementSpawner::SpawnElement(host::Vec3 position, int elementIndex, bool spawnDirect) {
    float delay = 0.0f;
    if (!spawnDirect) {
        Bubbles(position);
        delay = kAnnounceDelay;
    }
    StartRoutine(PlaceElement(position, elementIndex, delay));
}

host::Routine ElementSpawner::PlaceElement(host::Vec3 position, int elementIndex, float delay) {
    // Always wait first, so the element never exists before the scheduling call returns.
    co_await host::WaitSeconds(delay);
    host::Object& copy = GetEngine().Instantiate(element, position);
    ElementController* controller = copy.GetComponent<ElementController>();
    if (controller == nullptr) {
        GetEngine().Destroy(copy);
        throw std::runtime_error("the element template \"" + element.name +
                                 "\" has no ElementController; add one to the template");
    }
    controller->SetElement(static_cast<Recipe::Elements>(elementIndex));
    copy.name = "Element" + std::to_string(elementCount);
    ++elementCount;
    registry->elements.push_back(host::Ref<host::Object>(copy));
}

void ElementSpawner::Bubbles(host::Vec3 position) {
    GetEngine().Instantiate(bubbles, position);
    // The bubbles rise with a soft pop, so a new element is heard as well as seen.
    if (ManagerAudio* audio = ManagerAudio::Instance.Get()) {
        audio->PlaySoundEffect("Spawn");
    }
}

host::Vec3 ElementSpawner::RandomPosition() {
    host::Random& random = GetEngine().GetRandom();
    // x first, then y: the order of draws is part of a replay.
    const float x = random.Range(-2.0f, 2.0f);
    const float y = random.Range(-4.0f, 4.0f);
    return {x, y, 0.0f};
}

void ElementSpawner::Describe(host::TypeDescription<ElementSpawner>& d) {
    d.Field("Activated", &ElementSpawner::Activated);
    d.Field("bubbles", &ElementSpawner::bubbles).Required();
    d.Field("element", &ElementSpawner::element).Required();
    d.Field("registry", &ElementSpawner::registry).Required();
    d.Field("defaultSpawnDelay", &ElementSpawner::defaultSpawnDelay)
        .Required()
        .Positive(host::limits::kSeconds);
    balance_range::Within(d.Field("spawnRateFire", &ElementSpawner::spawnRateFire),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("spawnRateWater", &ElementSpawner::spawnRateWater),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("spawnRateEarth", &ElementSpawner::spawnRateEarth),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("startFire", &ElementSpawner::startFire),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("startWater", &ElementSpawner::startWater),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("startEarth", &ElementSpawner::startEarth),
                          balance_range::kSpawnStart);
}

}  // namespace cauldron
