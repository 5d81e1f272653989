#pragma once
// The balance record a match reads: element limit, health, and start counts and spawn weights
// of the three base kinds. The first one created survives scene loads and holds the values for
// the rest of the run; copies brought by later loads destroy themselves.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ContainerBalance : public host::Component {
  public:
    /// The record of this run (claimed at creation).
    static host::Ref<ContainerBalance> Instance;

    std::int32_t MaxElements = 0;      ///< no timed spawn while the registry holds this many
    std::int32_t Health = 0;           ///< damage at which a player loses
    std::int32_t SpawnStartFire = 0;   ///< fire elements placed when the arena starts
    std::int32_t SpawnStartWater = 0;  ///< water elements placed when the arena starts
    std::int32_t SpawnStartEarth = 0;  ///< earth elements placed when the arena starts
    std::int32_t SpawnRatioFire = 0;   ///< fire entries in the spawn list
    std::int32_t SpawnRatioWater = 0;  ///< water entries in the spawn list
    std::int32_t SpawnRatioEarth = 0;  ///< earth entries in the spawn list

    /// Claims `Instance` and marks the object to survive scene loads, or destroys a duplicate.
    void Awake() override;

    static void Describe(host::TypeDescription<ContainerBalance>& d);
};

}  // namespace cauldron
