#include "spawning/manager_balance.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "host/singleton.hpp"
#include "host/type_registry.hpp"

namespace cauldron {

host::Ref<ManagerBalance> ManagerBalance::Instance;

std::int32_t ManagerBalance::Truncate(float value) {
    // Outside [-2^31, 2^31) a conversion to int is undefined; both ends are exact floats.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

void ManagerBalance::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ManagerBalance::Update() {
    MaxElements = Truncate(MaxElementSlider->Value());
    Health = Truncate(HealthSlider->Value());
    FireSpawnRatio = Truncate(FireSpawnRatioSlider->Value());
    WaterSpawnRatio = Truncate(WaterSpawnRatioSlider->Value());
    EarthSpawnRatio = Truncate(EarthSpawnRatioSlider->Value());
    FireStartRatio = Truncate(FireStartRatioSlider->Value());
    WaterStartRatio = Truncate(WaterStartRatioSlider->Value());
    EarthStartRatio = Truncate(EarthStartRatioSlider->Value());

    MaxElementsText->SetText(std::to_string(MaxElements));
    HealthText->SetText(std::to_string(Health));
    FireSpawnText->SetText(std::to_string(FireSpawnRatio));
    WaterSpawnText->SetText(std::to_string(WaterSpawnRatio));
    EarthSpawnText->SetText(std::to_string(EarthSpawnRatio));
    FireStartText->SetText(std::to_string(FireStartRatio));
    WaterStartText->SetText(std::to_string(WaterStartRatio));
    EarthStartText->SetText(std::to_string(EarthStartRatio));
}

void ManagerBalance::Describe(host::TypeDescription<ManagerBalance>& d) {
    d.Field("MaxElementSlider", &ManagerBalance::MaxElementSlider).Required();
    d.Field("HealthSlider", &ManagerBalance::HealthSlider).Required();
    d.Field("FireSpawnRatioSlider", &ManagerBalance::FireSpawnRatioSlider).Required();
    d.Field("WaterSpawnRatioSlider", &ManagerBalance::WaterSpawnRatioSlider).Required();
    d.Field("EarthSpawnRatioSlider", &ManagerBalance::EarthSpawnRatioSlider).Required();
    d.Field("FireStartRatioSlider", &ManagerBalance::FireStartRatioSlider).Required();
    d.Field("WaterStartRatioSlider", &ManagerBalance::WaterStartRatioSlider).Required();
    d.Field("EarthStartRatioSlider", &ManagerBalance::EarthStartRatioSlider).Required();
    d.Field("MaxElementsText", &ManagerBalance::MaxElementsText).Required();
    d.Field("HealthText", &ManagerBalance::HealthText).Required();
    d.Field("FireSpawnText", &ManagerBalance::FireSpawnText).Required();
    d.Field("WaterSpawnText", &ManagerBalance::WaterSpawnText).Required();
    d.Field("EarthSpawnText", &ManagerBalance::EarthSpawnText).Required();
    d.Field("FireStartText", &ManagerBalance::FireStartText).Required();
    d.Field("WaterStartText", &ManagerBalance::WaterStartText).Required();
    d.Field("EarthStartText", &ManagerBalance::EarthStartText).Required();
    d.Field("MaxElements", &ManagerBalance::MaxElements);
    d.Field("Health", &ManagerBalance::Health);
    d.Field("FireSpawnRatio", &ManagerBalance::FireSpawnRatio);
    d.Field("WaterSpawnRatio", &ManagerBalance::WaterSpawnRatio);
    d.Field("EarthSpawnRatio", &ManagerBalance::EarthSpawnRatio);
    d.Field("FireStartRatio", &ManagerBalance::FireStartRatio);
    d.Field("WaterStartRatio", &ManagerBalance::WaterStartRatio);
    d.Field("EarthStartRatio", &ManagerBalance::EarthStartRatio);
}

}  // namespace cauldron
