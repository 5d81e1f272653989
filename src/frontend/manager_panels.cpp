/*
 * Switches the menu's panels by setting active flags and leads from the menu into a match. The
 * flags on the panel objects are the only record of what is open; no separate "current panel" is
 * stored. Most openers clear everything first, while the balance panel is laid over the others and
 * decides on closing whether the shade is still needed. `StartVideo` runs the music fade beside
 * the video, and the video's end passes through `CheckOver` and `StartGame` to
 * `ManagerBalance::StartMatch`.
 */
#include "frontend/manager_panels.hpp"

#include "frontend/manager_balance.hpp"
#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_balance.hpp"

namespace cauldron {

host::Ref<ManagerPanels> ManagerPanels::Instance;

void ManagerPanels::Awake() {
    host::ClaimSingleton(Instance, *this);
}

// A panel added to the menu has to be added here as well, or it stays visible when another one
// opens.
void ManagerPanels::DisableAll() {
    shade->SetActive(false);
    panelTournament->SetActive(false);
    panelTournamentProgress->SetActive(false);
    panelLegenda->SetActive(false);
    panelGame->SetActive(false);
    panelBalance->SetActive(false);
}

void ManagerPanels::DisableAllExceptTournament() {
    shade->SetActive(false);
    panelTournament->SetActive(false);
    panelLegenda->SetActive(false);
    panelGame->SetActive(false);
    panelBalance->SetActive(false);
}

void ManagerPanels::PanelTournamentProgress() {
    // Clearing comes first; after the two activations it would hide them again.
    DisableAll();
    shade->SetActive(true);
    panelTournamentProgress->SetActive(true);
}

void ManagerPanels::PanelTournament() {
    DisableAll();
    shade->SetActive(true);
    panelTournament->SetActive(true);
}

void ManagerPanels::PanelLeganda() {
    DisableAll();
    shade->SetActive(true);
    panelLegenda->SetActive(true);
}

void ManagerPanels::PanelGame() {
    DisableAll();
    shade->SetActive(true);
    panelGame->SetActive(true);
}

// Nothing is cleared here, so a panel that is already open is still there when the balance panel
// closes.
void ManagerPanels::PanelBalance() {
    shade->SetActive(true);
    panelBalance->SetActive(true);
}

void ManagerPanels::DisablePanelBalance() {
    panelBalance->SetActive(false);
    // Opened from the main menu the balance panel has nothing under it; a shade left up then
    // would cover every menu button with no way out.
    if (!panelTournament->ActiveSelf() && !panelTournamentProgress->ActiveSelf() &&
        !panelLegenda->ActiveSelf() && !panelGame->ActiveSelf()) {
        shade->SetActive(false);
    }
}

void ManagerPanels::StartVideo() {
    // The fade is a routine spread over frames, so the video below starts without waiting for
    // silence.
    StartRoutine(FadeOut());
    // The player's object may still be hidden, so it is activated before it is asked to play.
    videoPlayer->GetObject().SetActive(true);
    videoPlayer->Play();
    // A second listener would start the match twice at one video end, so later calls only replay
    // the video.
    if (!checkOverSubscribed_) {
        checkOverSubscribed_ = true;
        const host::Ref<ManagerPanels> self(*this);
        videoPlayer->loopPointReached.AddListener(
            *this, [self](host::VideoPlayer& vp) { self->CheckOver(vp); });
    }
}

host::Routine ManagerPanels::FadeOut() {
    // The routine holds its own reference and tests it again after each wait, because the source
    // may disappear between frames.
    const host::Ref<host::AudioSource> music = audioSource;
    // Read once, so that every step is a share of the same volume and the fade is linear.
    const float startVolume = music->Volume();
    // A fade time of 0 or less would never bring the volume down: stop at once instead.
    const float seconds = fadeOutTime;
    while (seconds > 0.0f && music && music->Volume() > 0.0f) {
        // From volume 0.8 with a fade of 2 seconds, a frame of 0.5 seconds lowers it by 0.8 * 0.5
        // / 2 = 0.2, so about four such frames reach 0.
        music->SetVolume(music->Volume() - startVolume * GetEngine().DeltaTime() / seconds);
        co_await host::NextFrame();
    }
    if (music) {
        music->Stop();
    }
}

void ManagerPanels::CheckOver(host::VideoPlayer& vp) {
    (void)vp;
    GetEngine().Log().Log("Video Is Over");
    StartGame();
}

// Reached from the video's end and also registered by name in `Describe`, so a match can start
// without the intro.
void ManagerPanels::StartGame() {
    ManagerBalance::StartMatch(GetEngine());
}

void ManagerPanels::Describe(host::TypeDescription<ManagerPanels>& d) {
    d.Field("shade", &ManagerPanels::shade).Required();
    d.Field("panelTournament", &ManagerPanels::panelTournament).Required();
    d.Field("panelTournamentProgress", &ManagerPanels::panelTournamentProgress).Required();
    d.Field("panelLegenda", &ManagerPanels::panelLegenda).Required();
    d.Field("panelGame", &ManagerPanels::panelGame).Required();
    d.Field("panelBalance", &ManagerPanels::panelBalance).Required();
    d.Field("videoPlayer", &ManagerPanels::videoPlayer).Required();
    d.Field("audioSource", &ManagerPanels::audioSource).Required();
    // The range admits 0, which `FadeOut` treats as an immediate stop.
    d.Field("fadeOutTime", &ManagerPanels::fadeOutTime).Range(0.0, host::limits::kSeconds);
    d.Method("DisableAll", &ManagerPanels::DisableAll);
    d.Method("DisableAllExceptTournament", &ManagerPanels::DisableAllExceptTournament);
    d.Method("PanelTournamentProgress", &ManagerPanels::PanelTournamentProgress);
    d.Method("PanelTournament", &ManagerPanels::PanelTournament);
    d.Method("PanelLeganda", &ManagerPanels::PanelLeganda);
    d.Method("PanelGame", &ManagerPanels::PanelGame);
    d.Method("PanelBalance", &ManagerPanels::PanelBalance);
    d.Method("DisablePanelBalance", &ManagerPanels::DisablePanelBalance);
    d.Method("StartVideo", &ManagerPanels::StartVideo);
    d.Method("StartGame", &ManagerPanels::StartGame);
}

}  // namespace cauldron
