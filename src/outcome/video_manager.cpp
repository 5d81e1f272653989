#include "outcome/video_manager.hpp"

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

host::Ref<VideoManager> VideoManager::Instance;

void VideoManager::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void VideoManager::Start() {
    // Started on its own, without a winner record, the scene plays its own clip like a match
    // without a result.
    const ContainerWinner* record = ContainerWinner::Instance.Get();
    Winner(record != nullptr ? record->winner : ContainerWinner::Winner::None);
}

void VideoManager::Winner(ContainerWinner::Winner winner) {
    if (winner == ContainerWinner::Winner::PlayerA) {
        videoPlayer->clip = Player1Wins;
    } else if (winner == ContainerWinner::Winner::PlayerB) {
        videoPlayer->clip = Player2Wins;
    }
    videoPlayer->Play();
    videoPlayer->loopPointReached.AddListener(*this,
                                              [this](host::VideoPlayer& vp) { NextScene(vp); });
}

void VideoManager::NextScene(host::VideoPlayer& vp) {
    (void)vp;
    GetEngine().LoadScene(0);
}

void VideoManager::Describe(host::TypeDescription<VideoManager>& d) {
    d.Field("videoPlayer", &VideoManager::videoPlayer).Required();
    d.Field("Player1Wins", &VideoManager::Player1Wins).Required();
    d.Field("Player2Wins", &VideoManager::Player2Wins).Required();
}

}  // namespace cauldron
