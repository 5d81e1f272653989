#pragma once
// A second settings panel: six sliders (start counts and spawn weights of the three base
// kinds), each shown as a whole number and on a label as it changes. Nothing else reads them.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class GameSettings : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<GameSettings> Instance;

    host::Ref<host::Slider> FireSpawnRatioSlider;   ///< sets the fire spawn weight
    host::Ref<host::Slider> WaterSpawnRatioSlider;  ///< sets the water spawn weight
    host::Ref<host::Slider> EarthSpawnRatioSlider;  ///< sets the earth spawn weight
    host::Ref<host::Slider> FireStartRatioSlider;   ///< sets the fire start count
    host::Ref<host::Slider> WaterStartRatioSlider;  ///< sets the water start count
    host::Ref<host::Slider> EarthStartRatioSlider;  ///< sets the earth start count

    host::Ref<host::TextLabel> FireSpawnText;   ///< shows the fire spawn weight
    host::Ref<host::TextLabel> WaterSpawnText;  ///< shows the water spawn weight
    host::Ref<host::TextLabel> EarthSpawnText;  ///< shows the earth spawn weight
    host::Ref<host::TextLabel> FireStartText;   ///< shows the fire start count
    host::Ref<host::TextLabel> WaterStartText;  ///< shows the water start count
    host::Ref<host::TextLabel> EarthStartText;  ///< shows the earth start count

    /// Claims `Instance` (a duplicate destroys its object).
    void Awake() override;
    /// Shows every slider on its label, and listens to them: a change is truncated into its
    /// number and shown on its label (`ManagerBalance::Mirror`).
    void Start() override;

    static void Describe(host::TypeDescription<GameSettings>& d);

  private:
    std::int32_t FireSpawnRatio = 0;
    std::int32_t WaterSpawnRatio = 0;
    std::int32_t EarthSpawnRatio = 0;
    std::int32_t FireStartRatio = 0;
    std::int32_t WaterStartRatio = 0;
    std::int32_t EarthStartRatio = 0;
};

}  // namespace cauldron
