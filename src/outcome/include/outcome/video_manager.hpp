#pragma once
// Runs the winner-video scene: plays the clip of the recorded winner and loads the menu when it
// ends.

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/media/video_player.hpp"
#include "host/scene/asset_refs.hpp"
#include "shared/container_winner.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class VideoManager : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<VideoManager> Instance;

    host::Ref<host::VideoPlayer> videoPlayer;  ///< plays the winner video
    host::VideoClipRef Player1Wins;            ///< shown when `PlayerA` won
    host::VideoClipRef Player2Wins;            ///< shown when `PlayerB` won
    /// Shown when the clip of a single match ends, instead of the menu: the players choose a
    /// rematch or the menu there. Empty: the menu loads after every clip.
    host::Ref<host::Object> afterMatch;

    /// Claims `Instance`.
    void Awake() override;
    /// Plays the clip of the registered winner record's `winner`.
    void Start() override;
    /// Chooses the clip for `winner` (any other value keeps the scene's clip), names the
    /// winner on it in a tournament, plays it and moves on when it ends.
    void Winner(ContainerWinner::Winner winner);
    /// The clip reached its end (`vp`): shows `afterMatch` after a single match's result, else
    /// loads scene 0.
    void NextScene(host::VideoPlayer& vp);
    /// Loads scene 0 (the menu's button on the after-match screen).
    void BackToMenu();

    static void Describe(host::TypeDescription<VideoManager>& d);

  private:
    static bool InTournament();
};

}  // namespace cauldron
