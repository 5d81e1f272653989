#include "frontend/game_settings.hpp"

#include <string>

#include "frontend/manager_balance.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<GameSettings> GameSettings::Instance;

void GameSettings::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void GameSettings::Update() {
    // The same whole-number rule as the balance screen.
    ManagerBalance::Mirror(*FireSpawnRatioSlider, FireSpawnRatio, *FireSpawnText);
    ManagerBalance::Mirror(*WaterSpawnRatioSlider, WaterSpawnRatio, *WaterSpawnText);
    ManagerBalance::Mirror(*EarthSpawnRatioSlider, EarthSpawnRatio, *EarthSpawnText);
    ManagerBalance::Mirror(*FireStartRatioSlider, FireStartRatio, *FireStartText);
    ManagerBalance::Mirror(*WaterStartRatioSlider, WaterStartRatio, *WaterStartText);
    ManagerBalance::Mirror(*EarthStartRatioSlider, EarthStartRatio, *EarthStartText);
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
    d.Field("FireSpawnRatio", &GameSettings::FireSpawnRatio).Range(0, 5);
    d.Field("WaterSpawnRatio", &GameSettings::WaterSpawnRatio).Range(0, 5);
    d.Field("EarthSpawnRatio", &GameSettings::EarthSpawnRatio).Range(0, 5);
    d.Field("FireStartRatio", &GameSettings::FireStartRatio).Range(0, 10);
    d.Field("WaterStartRatio", &GameSettings::WaterStartRatio).Range(0, 10);
    d.Field("EarthStartRatio", &GameSettings::EarthStartRatio).Range(0, 10);
}

}  // namespace cauldron
