#pragma once
// Runs the menu: shows one panel at a time over a dimming shade (the balance panel opens on
// top of whatever shows), and starts a match through the intro video while the music fades.

#include <string_view>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/routine.hpp"
#include "host/media/audio_source.hpp"
#include "host/media/video_player.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerPanels : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerPanels> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the menu scene needs one";

    host::Ref<host::Object> shade;                    ///< dimming layer behind an open panel
    host::Ref<host::Object> panelTournament;          ///< tournament set-up panel
    host::Ref<host::Object> panelTournamentProgress;  ///< bracket panel
    host::Ref<host::Object> panelLegenda;             ///< legend panel
    host::Ref<host::Object> panelGame;                ///< game panel
    host::Ref<host::Object> panelBalance;             ///< balance panel (the balance sliders)
    host::Ref<host::VideoPlayer> videoPlayer;         ///< plays the intro video
    host::Ref<host::AudioSource> audioSource;         ///< the menu music
    float fadeOutTime = 1.0f;                         ///< seconds the music takes to fade out

    /// Claims `Instance` (a duplicate destroys its object and does nothing else).
    void Awake() override;

    /// Hides the shade and every panel.
    void DisableAll();
    /// Hides the shade and every panel except the bracket panel, which keeps its state.
    void DisableAllExceptTournament();
    /// Hides all, then shows the shade and the bracket panel.
    void PanelTournamentProgress();
    /// Hides all, then shows the shade and the tournament set-up panel.
    void PanelTournament();
    /// Hides all, then shows the shade and the legend panel.
    void PanelLeganda();
    /// Hides all, then shows the shade and the game panel.
    void PanelGame();
    /// Shows the shade and the balance panel on top of whatever shows.
    void PanelBalance();
    /// Hides the balance panel; the shade stays only while another panel shows under it.
    void DisablePanelBalance();

    /// Fades the music out, shows and plays the intro video, and starts the match at its end.
    void StartVideo();
    /// Lowers the music volume linearly from where it stands to 0 over `fadeOutTime`, then
    /// stops the music; the first lowering happens at once.
    host::Routine FadeOut();
    /// End of the intro video (`vp` unused): logs "Video Is Over" and starts the match.
    void CheckOver(host::VideoPlayer& vp);
    /// Starts the match (`ManagerBalance::StartMatch`).
    void StartGame();

    static void Describe(host::TypeDescription<ManagerPanels>& d);

  private:
    bool checkOverSubscribed_ = false;  // one match start per video end, however often asked
};

}  // namespace cauldron
