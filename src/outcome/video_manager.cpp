#include "outcome/video_manager.hpp"

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_players.hpp"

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
    const ContainerPlayers* players = ContainerPlayers::Instance.Get();
    const bool decided =
        winner == ContainerWinner::Winner::PlayerA || winner == ContainerWinner::Winner::PlayerB;
    const ContainerWinner* record = ContainerWinner::Instance.Get();
    const bool named = InTournament() || (record != nullptr && record->namedPlayers);
    if (decided && named && players != nullptr) {
        const std::string& name = winner == ContainerWinner::Winner::PlayerA ? players->playerAName
                                                                             : players->playerBName;
        videoPlayer->title = name + " wins!";
    } else if (const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
               decided && opponent != nullptr) {
        // Against the computer the clip names it and its level, whoever won.
        const bool firstWon = winner == ContainerWinner::Winner::PlayerA;
        const std::string winnerName =
            opponent->ComputerName(firstWon ? Side::player1 : Side::player2);
        const std::string loserName =
            opponent->ComputerName(firstWon ? Side::player2 : Side::player1);
        if (!winnerName.empty()) {
            videoPlayer->title = winnerName + " wins!";
        } else if (!loserName.empty()) {
            videoPlayer->title = "You beat " + loserName + "!";
        }
    }
    videoPlayer->Play();
    videoPlayer->loopPointReached.AddListener(*this,
                                              [this](host::VideoPlayer& vp) { NextScene(vp); });
}

void VideoManager::NextScene(host::VideoPlayer& vp) {
    (void)vp;
    // A tournament goes on in the menu's bracket; a single match offers its rematch.
    const ContainerWinner* record = ContainerWinner::Instance.Get();
    const bool singleResult =
        record != nullptr && !record->tournament && record->winner != ContainerWinner::Winner::None;
    // The menu's demo waits on no choice: it goes back to the menu, whose idle timer starts the
    // next one.
    const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
    const bool demo = opponent != nullptr && opponent->Demo;
    if (afterMatch && singleResult && !demo) {
        afterMatch->SetActive(true);
        return;
    }
    BackToMenu();
}

void VideoManager::BackToMenu() {
    GetEngine().LoadScene(0);
}

bool VideoManager::InTournament() {
    const ContainerWinner* record = ContainerWinner::Instance.Get();
    return record != nullptr && record->tournament;
}

void VideoManager::Describe(host::TypeDescription<VideoManager>& d) {
    d.Field("videoPlayer", &VideoManager::videoPlayer).Required();
    d.Field("Player1Wins", &VideoManager::Player1Wins).Required();
    d.Field("Player2Wins", &VideoManager::Player2Wins).Required();
    d.Field("afterMatch", &VideoManager::afterMatch);
    d.Method("BackToMenu", &VideoManager::BackToMenu);
}

}  // namespace cauldron
