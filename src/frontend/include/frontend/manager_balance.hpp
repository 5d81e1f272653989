#pragma once
// The menu's balance screen: eight sliders mirrored every frame into eight whole numbers and
// eight labels. The screen opens on the values in force (the balance record's), and every
// start of a match from the menu copies the numbers into the record.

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

class ManagerBalance : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerBalance> Instance;

    host::Ref<host::Slider> MaxElementSlider;       ///< sets `MaxElements`
    host::Ref<host::Slider> HealthSlider;           ///< sets `Health`
    host::Ref<host::Slider> FireSpawnRatioSlider;   ///< sets `FireSpawnRatio`
    host::Ref<host::Slider> WaterSpawnRatioSlider;  ///< sets `WaterSpawnRatio`
    host::Ref<host::Slider> EarthSpawnRatioSlider;  ///< sets `EarthSpawnRatio`
    host::Ref<host::Slider> FireStartRatioSlider;   ///< sets `FireStartRatio`
    host::Ref<host::Slider> WaterStartRatioSlider;  ///< sets `WaterStartRatio`
    host::Ref<host::Slider> EarthStartRatioSlider;  ///< sets `EarthStartRatio`

    host::Ref<host::TextLabel> MaxElementsText;  ///< shows `MaxElements`
    host::Ref<host::TextLabel> HealthText;       ///< shows `Health`
    host::Ref<host::TextLabel> FireSpawnText;    ///< shows `FireSpawnRatio`
    host::Ref<host::TextLabel> WaterSpawnText;   ///< shows `WaterSpawnRatio`
    host::Ref<host::TextLabel> EarthSpawnText;   ///< shows `EarthSpawnRatio`
    host::Ref<host::TextLabel> FireStartText;    ///< shows `FireStartRatio`
    host::Ref<host::TextLabel> WaterStartText;   ///< shows `WaterStartRatio`
    host::Ref<host::TextLabel> EarthStartText;   ///< shows `EarthStartRatio`

    std::int32_t MaxElements = 0;      ///< element limit chosen; rewritten every frame
    std::int32_t Health = 0;           ///< health chosen; rewritten every frame
    std::int32_t FireSpawnRatio = 0;   ///< fire spawn weight chosen; rewritten every frame
    std::int32_t WaterSpawnRatio = 0;  ///< water spawn weight chosen; rewritten every frame
    std::int32_t EarthSpawnRatio = 0;  ///< earth spawn weight chosen; rewritten every frame
    std::int32_t FireStartRatio = 0;   ///< fire start count chosen; rewritten every frame
    std::int32_t WaterStartRatio = 0;  ///< water start count chosen; rewritten every frame
    std::int32_t EarthStartRatio = 0;  ///< earth start count chosen; rewritten every frame

    /// A slider value as a whole number: truncated toward zero, and kept within the 32-bit
    /// range (a value that is not a number gives 0) so that no slider can make it undefined.
    static std::int32_t Truncate(float value);
    /// Stores `slider`'s value as a whole number (`Truncate`) in `value` and shows it on `label`.
    static void Mirror(const host::Slider& slider, std::int32_t& value, host::TextLabel& label);

    /// Claims `Instance` (a duplicate destroys its object).
    void Awake() override;
    /// Puts every slider at the balance record's value, so the screen shows what is in force
    /// (the record first takes the balance kept from an earlier run, once per run).
    void Start() override;
    /// Reads every slider into its number, then writes every number into its label; the
    /// numbers are kept for the next run (the balance record takes them when it is created).
    void Update() override;
    /// Puts every slider back at the scene's own balance (the record's defaults) and the record
    /// with them: the "Defaults" button.
    void ResetToDefaults();
    /// Reads the sliders once more and writes the eight numbers into the balance record; every
    /// start of a match from the menu calls it.
    void CopyToRecord();
    /// The one start of a match from the menu: copies the balance screen's numbers into the
    /// record when the scene has a screen (without one the record stays as it is) and loads
    /// scene 1, the arena. Every start button and the end of the intro call it.
    static void StartMatch(host::Engine& engine);

    static void Describe(host::TypeDescription<ManagerBalance>& d);
};

}  // namespace cauldron
