/*
 * Ties six sliders to six whole numbers and their labels. `Start` passes each slider, number and
 * label through one local helper, which shows the slider's present position and then subscribes to
 * its later changes. Both paths end in `ManagerBalance::Mirror`, so this panel truncates exactly
 * as the balance screen does. The numbers stay inside this component; nothing here writes them to
 * the balance record or keeps them for a later run.
 */
#include "frontend/game_settings.hpp"

#include <string>

#include "frontend/manager_balance.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/balance_ranges.hpp"

namespace cauldron {

host::Ref<GameSettings> GameSettings::Instance;

void GameSettings::Awake() {
    // The result of the claim can be ignored because no further set-up follows that a duplicate
    // would have to skip.
    host::ClaimSingleton(Instance, *this);
}

void GameSettings::Start() {
    // The same whole-number rule as the balance screen.
    const auto listen = [this](host::Ref<host::Slider>& slider, std::int32_t& number,
                               host::Ref<host::TextLabel>& label) {
        // The listener below hears only later changes, so the starting position has to be mirrored
        // once by hand.
        ManagerBalance::Mirror(*slider, number, *label);
        // The captured references name members of this component, not locals of `listen`, so they
        // stay valid after the helper returns. The float argument is unused because `Mirror` reads
        // the slider itself: a slider at 3.7 stores 3 and shows "3".
        slider->onValueChanged.AddListener(*this, [&slider, &number, &label](float) {
            ManagerBalance::Mirror(*slider, number, *label);
        });
    };
    listen(FireSpawnRatioSlider, FireSpawnRatio, FireSpawnText);
    listen(WaterSpawnRatioSlider, WaterSpawnRatio, WaterSpawnText);
    listen(EarthSpawnRatioSlider, EarthSpawnRatio, EarthSpawnText);
    listen(FireStartRatioSlider, FireStartRatio, FireStartText);
    listen(WaterStartRatioSlider, WaterStartRatio, WaterStartText);
    listen(EarthStartRatioSlider, EarthStartRatio, EarthStartText);
}

void GameSettings::Describe(host::TypeDescription<GameSettings>& d) {
    d.Field("FireSpawnRatioSlider", &GameSettings::FireSpawnRatioSlider).Required();
    d.Field("WaterSpawnRatioSlider", &GameSettings::WaterSpawnRatioSlider).Required();
    d.Field("EarthSpawnRatioSlider", &GameSettings::EarthSpawnRatioSlider).Required();
    d.Field("FireStartRatioSlider", &GameSettings::FireStartRatioSlider).Required();
    d.Field("WaterStartRatioSlider", &GameSettings::WaterStartRatioSlider).Required();
    d.Field("EarthStartRatioSlider", &GameSettings::EarthStartRatioSlider).Required();
    d.Field("FireSpawnText", &GameSettings::FireSpawnText).Required();
    d.Field("WaterSpawnText", &GameSettings::WaterSpawnText).Required();
    d.Field("EarthSpawnText", &GameSettings::EarthSpawnText).Required();
    d.Field("FireStartText", &GameSettings::FireStartText).Required();
    d.Field("WaterStartText", &GameSettings::WaterStartText).Required();
    d.Field("EarthStartText", &GameSettings::EarthStartText).Required();
    // The three spawn weights share one range and the three start counts another.
    balance_range::Within(d.Field("FireSpawnRatio", &GameSettings::FireSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("WaterSpawnRatio", &GameSettings::WaterSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("EarthSpawnRatio", &GameSettings::EarthSpawnRatio),
                          balance_range::kSpawnRatio);
    balance_range::Within(d.Field("FireStartRatio", &GameSettings::FireStartRatio),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("WaterStartRatio", &GameSettings::WaterStartRatio),
                          balance_range::kSpawnStart);
    balance_range::Within(d.Field("EarthStartRatio", &GameSettings::EarthStartRatio),
                          balance_range::kSpawnStart);
}

}  // namespace cauldron
