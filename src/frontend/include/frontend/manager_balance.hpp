#pragma once
// The menu's balance screen: eight sliders, each shown as a whole number and on a label as it
// changes. The screen opens on the values in force (the balance record's), and every
// start of a match from the menu copies the numbers into the record.

#include <cstddef>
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

    std::int32_t MaxElements = 0;      ///< element limit chosen; follows its slider
    std::int32_t Health = 0;           ///< health chosen; follows its slider
    std::int32_t FireSpawnRatio = 0;   ///< fire spawn weight chosen; follows its slider
    std::int32_t WaterSpawnRatio = 0;  ///< water spawn weight chosen; follows its slider
    std::int32_t EarthSpawnRatio = 0;  ///< earth spawn weight chosen; follows its slider
    std::int32_t FireStartRatio = 0;   ///< fire start count chosen; follows its slider
    std::int32_t WaterStartRatio = 0;  ///< water start count chosen; follows its slider
    std::int32_t EarthStartRatio = 0;  ///< earth start count chosen; follows its slider

    /// A slider value as a whole number: truncated toward zero, and kept within the 32-bit
    /// range (a value that is not a number gives 0) so that no slider can make it undefined.
    static std::int32_t Truncate(float value);
    /// Stores `slider`'s value as a whole number (`Truncate`) in `value` and shows it on `label`.
    static void Mirror(const host::Slider& slider, std::int32_t& value, host::TextLabel& label);

    /// Claims `Instance` (a duplicate destroys its object).
    void Awake() override;
    /// Listens to the eight sliders: a change is truncated into its number, shown on its label
    /// and kept for the next run (the balance record takes it when it is created). Then puts the
    /// sliders at the record's values, as `ShowRecord` does.
    void Start() override;
    /// Puts every slider back at the scene's own balance (the record's defaults) and the record
    /// with them: the "Defaults" button.
    void ResetToDefaults();
    /// Writes the eight numbers into the balance record; every start of a match from the menu
    /// calls it. Throws when the scene has no record.
    void CopyToRecord();
    /// The one start of a match from the menu: copies the balance screen's numbers into the
    /// record when the scene has a screen (without one the record stays as it is) and loads
    /// scene 1, the arena. Every start button and the end of the intro call it.
    static void StartMatch(host::Engine& engine);

    static void Describe(host::TypeDescription<ManagerBalance>& d);

  private:
    /// Puts every slider at the balance record's value, so the screen shows what is in force
    /// (the record first takes the balance kept from an earlier run, once per run); without a
    /// record the sliders stay. Every row is shown.
    void ShowRecord();
    /// Row `row` (in `ContainerBalance::kField` order): its slider into its number and label,
    /// and the number kept.
    void Show(std::size_t row);
};

}  // namespace cauldron
