/*
 * Turns damage totals into health sprites and, once one reaches the balance record's health, into
 * the end of the match. Both setters feed UpdateDamage, which either stores the value and updates
 * the picture, or also composes the banner text, fills the winner record and goes through
 * EndMatch. VideoManager later reads that record, so it is written before the scene change is
 * scheduled. The `gameFinished` flag closes the setters from then on.
 */
#include "outcome/manager_score.hpp"

#include <utility>

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "outcome/health_picture.hpp"
#include "shared/balance_ranges.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "shared/manager_audio.hpp"

namespace cauldron {

host::Ref<ManagerScore> ManagerScore::Instance;

void ManagerScore::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ManagerScore::Start() {
    // An empty vector has no front element, so without sprites the images keep what they show.
    if (!images.empty()) {
        uiImageP1->sprite = images.front();
        uiImageP2->sprite = images.front();
    }
}

void ManagerScore::SetDamageP1(std::int32_t value) {
    UpdateDamage(true, value);
}

void ManagerScore::SetDamageP2(std::int32_t value) {
    UpdateDamage(false, value);
}

// Takes the new total, not an increment. With a health of 5, a value of 4 is stored and drawn,
// while 5 or 7 ends the match.
void ManagerScore::UpdateDamage(bool playerOne, std::int32_t value) {
    // The first side to reach the health decides the match; hits landing during the wait for the
    // next scene cannot overwrite the winner.
    if (gameFinished) {
        return;
    }
    // Everything the match end reads is looked up before anything changes, so a scene that
    // lacks a record fails with nothing half-done.
    const std::int32_t health =
        host::Required<ContainerBalance>("the score reads the health from it").Health;
    const host::Ref<host::Image>& image = playerOne ? uiImageP1 : uiImageP2;
    if (value < health) {
        (playerOne ? _damageP1 : _damageP2) = value;
        ShowSprite(image, value, health);
        return;
    }
    ContainerWinner& winnerRecord =
        host::Required<ContainerWinner>("the match end records its winner there");
    const bool tournament = winnerRecord.tournament;
    // The texts look crossed because `playerOne` names the side that took the damage, so the other
    // player wins.
    std::string text = playerOne ? "Game Over! Player 2 wins!" : "Game Over! Player 1 wins!";
    if (tournament || winnerRecord.namedPlayers) {
        // Looked up only when names are needed, so an unnamed match runs without this record.
        const ContainerPlayers& players = host::Required<ContainerPlayers>();
        text = "Game Over! " + (playerOne ? players.playerBName : players.playerAName) + " wins!";
    }
    // Against the computer the banner names it, as the winner clip does after it.
    const ContainerOpponent* opponent = ContainerOpponent::Instance.Get();
    // Entered names take precedence over the computer's name. If neither side yields a computer
    // name, the numbered text from above stays.
    if (!tournament && !winnerRecord.namedPlayers && opponent != nullptr) {
        const Side winner = playerOne ? Side::player2 : Side::player1;
        const Side loser = playerOne ? Side::player1 : Side::player2;
        // A computer that won is named as the winner; one that lost is named as beaten. The
        // winner's side is asked first, so its name is used if both sides have one.
        if (const std::string name = opponent->ComputerName(winner); !name.empty()) {
            text = "Game Over! " + name + " wins!";
        } else if (const std::string beaten = opponent->ComputerName(loser); !beaten.empty()) {
            text = "Game Over! You beat " + beaten + "!";
        }
    }
    (playerOne ? _damageP1 : _damageP2) = value;
    // The empty heart, also when a strike jumps past the health.
    ShowSprite(image, value, health);
    winnerRecord.winner =
        playerOne ? ContainerWinner::Winner::PlayerB : ContainerWinner::Winner::PlayerA;
    // A demo match leaves this flag as it was; without an opponent record the match counts as one
    // of the players'.
    if (opponent == nullptr || !opponent->Demo) {
        winnerRecord.playersMatchEnded = true;
    }
    if (tournament) {
        TournamentWin(std::move(text));
    } else {
        EnableBanner(std::move(text));
    }
}

void ManagerScore::ShowSprite(const host::Ref<host::Image>& image, std::int32_t damage,
                              std::int32_t health) {
    // With no sprites there is no valid index, so the image is left alone and the match logic
    // carries on.
    if (images.empty()) {
        return;
    }
    const int pictures = static_cast<int>(images.size());
    image->sprite = images[static_cast<std::size_t>(HealthPicture(damage, health, pictures))];
}

void ManagerScore::EnableBanner(std::string text) {
    EndMatch(std::move(text));
}

void ManagerScore::TournamentWin(std::string text) {
    EndMatch(std::move(text));
}

void ManagerScore::EndMatch(std::string text) {
    // Set before the wait begins, so damage arriving in those seconds is ignored.
    gameFinished = true;
    tmp->SetText(std::move(text));
    // Audio is optional: without its manager the match ends silently but otherwise the same.
    if (ManagerAudio* audio = ManagerAudio::Instance.Get()) {
        audio->PlayFanfare();
    }
    banner->SetActive(true);
    StartRoutine(SwitchScene(2));
}

// A coroutine, so frames keep running and the banner stays visible while it waits.
host::Routine ManagerScore::SwitchScene(int scene) {
    co_await host::WaitSeconds(4.0f);
    GetEngine().LoadScene(scene);
}

void ManagerScore::Describe(host::TypeDescription<ManagerScore>& d) {
    d.Field("uiImageP1", &ManagerScore::uiImageP1).Required();
    d.Field("uiImageP2", &ManagerScore::uiImageP2).Required();
    d.Field("banner", &ManagerScore::banner).Required();
    d.Field("images", &ManagerScore::images).Required();
    d.Field("tmp", &ManagerScore::tmp).Required();
    // The two totals are described like the other fields although they are private, with their
    // range taken from the shared balance limits.
    balance_range::Within(d.Field("_damageP1", &ManagerScore::_damageP1), balance_range::kDamage);
    balance_range::Within(d.Field("_damageP2", &ManagerScore::_damageP2), balance_range::kDamage);
    d.Method("EnableBanner", &ManagerScore::EnableBanner);
    d.Method("TournamentWin", &ManagerScore::TournamentWin);
}

}  // namespace cauldron
