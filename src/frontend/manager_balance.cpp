#include "frontend/manager_balance.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/balance_ranges.hpp"
#include "shared/container_balance.hpp"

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

void ManagerBalance::Mirror(const host::Slider& slider, std::int32_t& value,
                            host::TextLabel& label) {
    value = Truncate(slider.Value());
    label.SetText(std::to_string(value));
}

void ManagerBalance::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ManagerBalance::Start() {
    ContainerBalance* record = ContainerBalance::Instance.Get();
    if (record == nullptr) {
        return;  // nothing in force yet: the scene's positions stand
    }
    // The balance chosen in an earlier run, the first time the screen opens in this one.
    record->TakeKeptOnce();
    MaxElementSlider->SetValue(static_cast<float>(record->MaxElements));
    HealthSlider->SetValue(static_cast<float>(record->Health));
    FireStartRatioSlider->SetValue(static_cast<float>(record->SpawnStartFire));
    WaterStartRatioSlider->SetValue(static_cast<float>(record->SpawnStartWater));
    EarthStartRatioSlider->SetValue(static_cast<float>(record->SpawnStartEarth));
    FireSpawnRatioSlider->SetValue(static_cast<float>(record->SpawnRatioFire));
    WaterSpawnRatioSlider->SetValue(static_cast<float>(record->SpawnRatioWater));
    EarthSpawnRatioSlider->SetValue(static_cast<float>(record->SpawnRatioEarth));
    Update();
}

void ManagerBalance::CopyToRecord() {
    // A slider moved in this very frame has not been mirrored yet.
    Update();
    ContainerBalance* record = ContainerBalance::Instance.Get();
    if (record == nullptr) {
        throw std::runtime_error(
            "the balance screen found no ContainerBalance to write to; the "
            "menu scene needs one on its \"Container\" object");
    }
    record->MaxElements = MaxElements;
    record->Health = Health;
    record->SpawnStartFire = FireStartRatio;
    record->SpawnStartWater = WaterStartRatio;
    record->SpawnStartEarth = EarthStartRatio;
    record->SpawnRatioFire = FireSpawnRatio;
    record->SpawnRatioWater = WaterSpawnRatio;
    record->SpawnRatioEarth = EarthSpawnRatio;
}

void ManagerBalance::Update() {
    Mirror(*MaxElementSlider, MaxElements, *MaxElementsText);
    Mirror(*HealthSlider, Health, *HealthText);
    Mirror(*FireSpawnRatioSlider, FireSpawnRatio, *FireSpawnText);
    Mirror(*WaterSpawnRatioSlider, WaterSpawnRatio, *WaterSpawnText);
    Mirror(*EarthSpawnRatioSlider, EarthSpawnRatio, *EarthSpawnText);
    Mirror(*FireStartRatioSlider, FireStartRatio, *FireStartText);
    Mirror(*WaterStartRatioSlider, WaterStartRatio, *WaterStartText);
    Mirror(*EarthStartRatioSlider, EarthStartRatio, *EarthStartText);
    host::KeptValues& kept = GetEngine().Kept();
    if (kept.Enabled()) {
        // In the record's field order (ContainerBalance::kKeptKey); a value that did not change
        // writes nothing.
        const std::int32_t values[ContainerBalance::kFields] = {
            MaxElements,     Health,         FireStartRatio,  WaterStartRatio,
            EarthStartRatio, FireSpawnRatio, WaterSpawnRatio, EarthSpawnRatio};
        for (std::size_t i = 0; i < ContainerBalance::kFields; ++i) {
            kept.Set(ContainerBalance::kKeptKey[i], static_cast<double>(values[i]));
        }
    }
}

void ManagerBalance::ResetToDefaults() {
    ContainerBalance* record = ContainerBalance::Instance.Get();
    if (record == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < ContainerBalance::kFields; ++i) {
        record->*ContainerBalance::kField[i] = record->Defaults()[i];
    }
    Start();
}

void ManagerBalance::StartMatch(host::Engine& engine) {
    if (ManagerBalance* balance = Instance.Get()) {
        balance->CopyToRecord();
    }
    engine.LoadScene(1);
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
    d.Method("ResetToDefaults", &ManagerBalance::ResetToDefaults);
    balance_range::Within(d.Field("MaxElements", &ManagerBalance::MaxElements),
                          balance_range::kMaxElements);
    balance_range::Within(d.Field("Health", &ManagerBalance::Health), balance_range::kHealth);
    balance_range::Within(d.Field("FireSpawnRatio", &ManagerBalance::FireSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("WaterSpawnRatio", &ManagerBalance::WaterSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("EarthSpawnRatio", &ManagerBalance::EarthSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("FireStartRatio", &ManagerBalance::FireStartRatio),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("WaterStartRatio", &ManagerBalance::WaterStartRatio),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("EarthStartRatio", &ManagerBalance::EarthStartRatio),
                          balance_range::kSpawnStart);
}

}  // namespace cauldron
