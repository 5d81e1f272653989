#include "shared/container_balance.hpp"

#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ContainerBalance> ContainerBalance::Instance;

namespace {

// Each field's range, in the order of kField (as Describe checks scene values).
constexpr std::array<std::array<std::int32_t, 2>, ContainerBalance::kFields> kRange = {
    {{5, 60}, {1, 1000000}, {0, 10}, {0, 10}, {0, 10}, {0, 5}, {0, 5}, {0, 5}}};

}  // namespace

void ContainerBalance::Awake() {
    if (!host::ClaimSingleton(Instance, *this)) {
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
        if (const std::optional<double> v = kept.Number(kKeptKey[i]);
            v && *v >= kRange[i][0] && *v <= kRange[i][1]) {
            this->*kField[i] = static_cast<std::int32_t>(*v);
        }
    }
}

void ContainerBalance::Describe(host::TypeDescription<ContainerBalance>& d) {
    for (std::size_t i = 0; i < kFields; ++i) {
        d.Field(kFieldName[i], kField[i]).Required().Range(kRange[i][0], kRange[i][1]);
    }
}

}  // namespace cauldron
