#pragma once
// The menu's sound settings: an effects slider and a music slider (0–100 %), a mute switch and
// the switch of the vibration on a hit (where the phone has it).
// A change is heard at once, in the menu and in every later scene, because the levels live in
// the engine's mix through `ManagerAudio`; each load of the menu shows the levels in force.

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class AudioSettings : public host::Component {
  public:
    host::Ref<host::Slider> EffectsSlider;   ///< sound effects volume, percent (0–100)
    host::Ref<host::Slider> MusicSlider;     ///< music volume, percent (0–100)
    host::Ref<host::TextLabel> EffectsText;  ///< shows the effects volume ("80 %")
    host::Ref<host::TextLabel> MusicText;    ///< shows the music volume ("45 %")
    host::Ref<host::TextLabel> MuteText;     ///< the mute switch's label ("Sound: on" / "off")
    /// The vibration switch's label ("Vibration: on" / "off"); may be empty.
    host::Ref<host::TextLabel> VibrationText;

    /// Puts the sliders and labels at the levels in force and listens to the sliders.
    void Start() override;
    /// The mute switch: silences every sound, or gives the levels back.
    void ToggleMute();
    /// The vibration switch: a hit vibrates the phone, or not.
    void ToggleVibration();

    static void Describe(host::TypeDescription<AudioSettings>& d);

  private:
    void Show();
};

}  // namespace cauldron
