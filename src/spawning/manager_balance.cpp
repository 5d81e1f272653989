/*
 * Mirrors eight balance sliders into whole-number fields and their text labels every frame: the
 * element limit, health, and a spawn and a start value for each base element. Update passes each
 * slider, field and label to Mirror, which converts through Truncate. GameSettings calls Truncate
 * too, so a change to its rounding affects both.
 */
#include "spawning/manager_balance.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<ManagerBalance> ManagerBalance::Instance;

// Drops the fraction towards zero, so 3.9 becomes 3 and -3.9 becomes -3. Values out of range are
// held at the nearest end of the int range.
std::int32_t ManagerBalance::Truncate(float value) {
    // Outside [-2^31, 2^31) a conversion to int is undefined; both ends are exact floats.
    constexpr float kLimit = 2147483648.0f;
    // NaN needs its own test: it compares false with both limits and would otherwise reach the
    // cast.
    if (std::isnan(value)) {
        return 0;
    }
    // The limit itself must be caught, as 2^31 is one more than the largest int32.
    if (value >= kLimit) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// Takes the field by reference, so the caller's member is updated in place.
void ManagerBalance::Mirror(const host::Slider& slider, std::int32_t& value,
                            host::TextLabel& label) {
    value = Truncate(slider.Value());
    // The label is set from the stored number, so the two agree: a slider at 7.8 gives 7 and "7".
    label.SetText(std::to_string(value));
}

void ManagerBalance::Awake() {
    host::ClaimSingleton(Instance, *this);
}

// Each line must name a matching slider, field and label; a mix-up between two of them would still
// compile.
void ManagerBalance::Update() {
    Mirror(*MaxElementSlider, MaxElements, *MaxElementsText);
    Mirror(*HealthSlider, Health, *HealthText);
    Mirror(*FireSpawnRatioSlider, FireSpawnRatio, *FireSpawnText);
    Mirror(*WaterSpawnRatioSlider, WaterSpawnRatio, *WaterSpawnText);
    Mirror(*EarthSpawnRatioSlider, EarthSpawnRatio, *EarthSpawnText);
    Mirror(*FireStartRatioSlider, FireStartRatio, *FireStartText);
    Mirror(*WaterStartRatioSlider, WaterStartRatio, *WaterStartText);
    Mirror(*EarthStartRatioSlider, EarthStartRatio, *EarthStartText);
}

void ManagerBalance::Describe(host::TypeDescription<ManagerBalance>& d) {
    // Update dereferences every slider and label unchecked, hence the required marks.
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
    // The numbers can be left out of the scene, since Update overwrites them from the sliders.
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
