/*
 * Keeps the balance values in one object that outlives scene changes. Awake notes the scene's
 * values as defaults, and TakeKeptOnce lays kept values over the fields; Awake has to come first,
 * or the defaults would record kept values. Field pointers, names and ranges are parallel tables
 * walked by one index, so their order must agree.
 */
#include "shared/container_balance.hpp"

#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/balance_ranges.hpp"

namespace cauldron {

host::Ref<ContainerBalance> ContainerBalance::Instance;

namespace {

// Each field's range, in the order of kField (as Describe checks scene values).
namespace range = balance_range;
constexpr std::array<range::Bounds, ContainerBalance::kFields> kRange = {
    range::kMaxElements, range::kHealth,     range::kSpawnStart, range::kSpawnStart,
    range::kSpawnStart,  range::kSpawnRatio, range::kSpawnRatio, range::kSpawnRatio};

}  // namespace

void ContainerBalance::Awake() {
    if (!host::ClaimSingleton(Instance, *this)) {
        // A duplicate stops here, neither surviving the scene change nor noting defaults.
        return;
    }
    GetEngine().DontDestroyOnLoad(GetObject());
    for (std::size_t i = 0; i < kFields; ++i) {
        defaults_[i] = this->*kField[i];
    }
}

void ContainerBalance::TakeKeptOnce() {
    if (keptTaken_) {
        return;
    }
    keptTaken_ = true;
    const host::KeptValues& kept = GetEngine().Kept();
    for (std::size_t i = 0; i < kFields; ++i) {
        // A kept value outside the range (a file edited by hand) is not taken.
        if (const std::optional<double> v = kept.Number(KeptKey(i));
            v && *v >= kRange[i].min && *v <= kRange[i].max) {
            // The cast drops a fraction, so a kept 2.7 becomes 2. The range check keeps it within
            // 32 bits, and NaN fails that check.
            this->*kField[i] = static_cast<std::int32_t>(*v);
        }
    }
}

std::string ContainerBalance::KeptKey(std::size_t field) {
    return std::string("balance.") + kFieldName.at(field);
}

void ContainerBalance::Describe(host::TypeDescription<ContainerBalance>& d) {
    for (std::size_t i = 0; i < kFields; ++i) {
        range::Within(d.Field(kFieldName[i], kField[i]).Required(), kRange[i]);
    }
}

}  // namespace cauldron
