#pragma once
// Keeps the arena supplied with base elements: the start elements, then one timed spawn every
// `defaultSpawnDelay` seconds below the element limit, announced by bubbles and placed 1.5 s
// later; also places crafted products. Every element is named "Element" + a running counter
// and appended to the element registry.

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/core/routine.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"
#include "shared/recipe.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ElementRegistry;

class ElementSpawner : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ElementSpawner> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the arena scene needs one";

    bool Activated = false;               ///< timed spawning runs only while true
    host::TemplateRef bubbles;            ///< announcement effect of a timed spawn
    host::TemplateRef element;            ///< the element template
    host::Ref<ElementRegistry> registry;  ///< the registry placed elements are appended to

    /// Claims `Instance`.
    void Awake() override;
    /// Builds the spawn list and schedules the start elements.
    void Start() override;
    /// Counts down to the next timed spawn and announces it when due.
    void Update() override;

    /// Schedules one element of kind `elementIndex` at `position` (world units): with
    /// `spawnDirect` false after bubbles and 1.5 s, with true without bubbles after a 0 s wait.
    void SpawnElement(host::Vec3 position, int elementIndex, bool spawnDirect);

    /// One base kind of the spawn list and how many entries of the list it stands for.
    struct SpawnEntry {
        Recipe::Elements kind;  ///< a base kind
        std::int32_t weight;    ///< its ratio, above 0
        bool operator==(const SpawnEntry&) const = default;
    };
    /// The weighted list of base kinds timed spawns draw from, one entry per kind with a ratio
    /// above 0, so that its size does not grow with the ratios.
    const std::vector<SpawnEntry>& SpawnList() const { return spawnList; }

    static void Describe(host::TypeDescription<ElementSpawner>& d);

  private:
    host::Routine PlaceElement(host::Vec3 position, int elementIndex, float delay);
    void Bubbles(host::Vec3 position);
    host::Vec3 RandomPosition();

    std::int32_t elementCount = 0;
    float defaultSpawnDelay = 3.0f;  // seconds
    float spawnDelay = 0.0f;         // seconds
    std::int32_t spawnRateFire = 0;
    std::int32_t spawnRateWater = 0;
    std::int32_t spawnRateEarth = 0;
    std::int32_t startFire = 0;
    std::int32_t startWater = 0;
    std::int32_t startEarth = 0;
    std::vector<SpawnEntry> spawnList;
};

}  // namespace cauldron
