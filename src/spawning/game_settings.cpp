/*
 * Reads six sliders every frame, stores each as a whole number and shows that number in a label.
 * Three are spawn ratios and three are start values, for fire, water and earth. Data flows one
 * way, from slider to field to label.
 */
#include "spawning/game_settings.hpp"

#include <string>

#include "host/singleton.hpp"
#include "host/type_registry.hpp"
#include "spawning/manager_balance.hpp"

namespace cauldron {

host::Ref<GameSettings> GameSettings::Instance;

void GameSettings::Awake() {
    host::ClaimSingleton(Instance, *this);
}

// A value written to one of these fields from elsewhere lasts only until the next Update, so a
// lasting change has to be made on the slider.
void GameSettings::Update() {
    // The same whole-number rule as the balance screen.
    FireSpawnRatio = ManagerBalance::Truncate(FireSpawnRatioSlider->Value());
    WaterSpawnRatio = ManagerBalance::Truncate(WaterSpawnRatioSlider->Value());
    EarthSpawnRatio = ManagerBalance::Truncate(EarthSpawnRatioSlider->Value());
    FireStartRatio = ManagerBalance::Truncate(FireStartRatioSlider->Value());
    WaterStartRatio = ManagerBalance::Truncate(WaterStartRatioSlider->Value());
    EarthStartRatio = ManagerBalance::Truncate(EarthStartRatioSlider->Value());

    // The labels show the stored whole number, not the raw slider position: a slider at 3.9 stores
    // 3 and shows "3".
    FireSpawnText->SetText(std::to_string(FireSpawnRatio));
    WaterSpawnText->SetText(std::to_string(WaterSpawnRatio));
    EarthSpawnText->SetText(std::to_string(EarthSpawnRatio));
    FireStartText->SetText(std::to_string(FireStartRatio));
    WaterStartText->SetText(std::to_string(WaterStartRatio));
    EarthStartText->SetText(std::to_string(EarthStartRatio));
}

void GameSettings::Describe(host::TypeDescription<GameSettings>& d) {
    // Sliders and labels are required because Update uses each of them without a null check.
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
    // The numbers are optional: the first Update replaces whatever the scene gives them with the
    // slider values.
    d.Field("FireSpawnRatio", &GameSettings::FireSpawnRatio);
    d.Field("WaterSpawnRatio", &GameSettings::WaterSpawnRatio);
    d.Field("EarthSpawnRatio", &GameSettings::EarthSpawnRatio);
    d.Field("FireStartRatio", &GameSettings::FireStartRatio);
    d.Field("WaterStartRatio", &GameSettings::WaterStartRatio);
    d.Field("EarthStartRatio", &GameSettings::EarthStartRatio);
}

}  // namespace cauldron
