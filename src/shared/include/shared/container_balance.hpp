#pragma once
// The balance record a match reads: element limit, health, and start counts and spawn weights
// of the three base kinds. The first one created survives scene loads and holds the values for
// the rest of the run; copies brought by later loads destroy themselves. Where the game keeps
// state between runs, the balance screen has the record take the balance last chosen there
// (kept under "balance.<field>") once per run; a scene that starts without the menu (a test
// arena) plays its own values. The scene's own values are remembered as the defaults.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "put one on the \"Container\" object of the scene";

    std::int32_t MaxElements = 0;      ///< no timed spawn while the registry holds this many
    std::int32_t Health = 0;           ///< damage at which a player loses
    std::int32_t SpawnStartFire = 0;   ///< fire elements placed when the arena starts
    std::int32_t SpawnStartWater = 0;  ///< water elements placed when the arena starts
    std::int32_t SpawnStartEarth = 0;  ///< earth elements placed when the arena starts
    std::int32_t SpawnRatioFire = 0;   ///< fire entries in the spawn list
    std::int32_t SpawnRatioWater = 0;  ///< water entries in the spawn list
    std::int32_t SpawnRatioEarth = 0;  ///< earth entries in the spawn list

    /// Number of balance fields.
    static constexpr std::size_t kFields = 8;
    /// The fields in a fixed order, for code that walks them (the balance screen, keeping).
    static constexpr std::array<std::int32_t ContainerBalance::*, kFields> kField = {
        &ContainerBalance::MaxElements,     &ContainerBalance::Health,
        &ContainerBalance::SpawnStartFire,  &ContainerBalance::SpawnStartWater,
        &ContainerBalance::SpawnStartEarth, &ContainerBalance::SpawnRatioFire,
        &ContainerBalance::SpawnRatioWater, &ContainerBalance::SpawnRatioEarth};
    /// Each field's name in scene files and on the lab's command line, in the order of `kField`.
    static constexpr std::array<const char*, kFields> kFieldName = {
        "MaxElements",     "Health",         "SpawnStartFire",  "SpawnStartWater",
        "SpawnStartEarth", "SpawnRatioFire", "SpawnRatioWater", "SpawnRatioEarth"};
    /// The key field `field` (an index in `kField`) is kept under between runs:
    /// "balance." and its `kFieldName`.
    static std::string KeptKey(std::size_t field);

    /// Claims `Instance` and marks the object to survive scene loads, or destroys a duplicate.
    void Awake() override;
    /// The first call takes the kept balance, if any, within the fields' ranges; later calls
    /// do nothing (the balance screen calls it when it opens).
    void TakeKeptOnce();
    /// The values the scene gave this record, before any kept balance.
    const std::array<std::int32_t, kFields>& Defaults() const { return defaults_; }

    static void Describe(host::TypeDescription<ContainerBalance>& d);

  private:
    std::array<std::int32_t, kFields> defaults_{};
    bool keptTaken_ = false;
};

}  // namespace cauldron
