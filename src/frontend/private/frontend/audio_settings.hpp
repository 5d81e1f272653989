#pragma once
// The menu's sound settings: an effects slider and a music slider (0–100 %) and a mute switch.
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

    /// Puts the sliders and labels at the levels in force and listens to the sliders.
    void Start() override;
    /// The mute switch: silences every sound, or gives the levels back.
    void ToggleMute();

    static void Describe(host::TypeDescription<AudioSettings>& d);

  private:
    void Show();
};

}  // namespace cauldron
