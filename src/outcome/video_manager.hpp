#pragma once
// Runs the winner-video scene: plays the clip of the recorded winner and loads the menu when it
// ends.

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/media/video_player.hpp"
#include "host/scene/asset_refs.hpp"
#include "outcome/container_winner.hpp"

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

    /// Claims `Instance`.
    void Awake() override;
    /// Plays the clip of the registered winner record's `winner`.
    void Start() override;
    /// Chooses the clip for `winner` (any other value keeps the scene's clip), plays it and
    /// loads scene 0 when it ends.
    void Winner(ContainerWinner::Winner winner);
    /// Loads scene 0; `vp` is the player that reached its end.
    void NextScene(host::VideoPlayer& vp);

    static void Describe(host::TypeDescription<VideoManager>& d);
};

}  // namespace cauldron
