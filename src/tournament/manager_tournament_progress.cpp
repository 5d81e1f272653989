/*
 * Carries a knock-out tournament from match to match, across scene loads, by way of a shared
 * roster record. NextMatch writes the pairing and the roster into ContainerPlayers, sets the
 * tournament flag in ContainerWinner and starts the video. Back in the menu scene, Start sees the
 * flag, and LoadText applies the result to the record, rebuilds the lists from it and redraws the
 * bracket. Redrawing a complete roster also stores it in the host's kept values where these are
 * enabled, and Start can resume from them when the flag is off. Reset clears lists, flag and kept
 * values together.
 */
#include "tournament/manager_tournament_progress.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "frontend/manager_panels.hpp"
#include "host/core/engine.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/object.hpp"
#include "host/core/singleton.hpp"
#include "host/media/video_player.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_players.hpp"
#include "shared/container_winner.hpp"
#include "shared/manager_audio.hpp"
#include "tournament/manager_tournament.hpp"

namespace cauldron {

namespace {

constexpr int kBracketLabels = 15;

// The child of `parent` named `childName`, hidden ones included; a missing one is a scene
// fault that names the path to fix.
host::Object& ChildOf(host::Object& parent, const std::string& path, const std::string& childName) {
    host::Object* child = parent.FindChild(childName);
    if (child == nullptr) {
        throw std::runtime_error("the bracket needs an object " + path + "/" + childName +
                                 " in the menu scene");
    }
    return *child;
}

template <class T>
T& ComponentOf(host::Object& object, const std::string& path, const char* typeName) {
    T* component = object.GetComponent<T>();
    if (component == nullptr) {
        throw std::runtime_error("the bracket object " + path + " needs a " + typeName +
                                 " component");
    }
    return *component;
}

}  // namespace

host::Ref<ManagerTournamentProgress> ManagerTournamentProgress::Instance;

std::int32_t ManagerTournamentProgress::NewPosition(std::int32_t currentPosition) {
    if (currentPosition < 0 || currentPosition > 13) {
        return 0;
    }
    // Integer division sends both players of a pairing to one place: 0 and 1 go to 8, 6 and 7 to
    // 11, 8 and 9 to 12, 12 and 13 to 14. Four players use 0 to 3, then 8 and 9, and their
    // champion ends at 12.
    return 8 + currentPosition / 2;
}

void ManagerTournamentProgress::Awake() {
    host::ClaimSingleton(Instance, *this);
}

void ManagerTournamentProgress::Start() {
    // The flag is tested first, because a match result waiting in the records has to be applied.
    // Kept values are read only while beginPlayers is empty, since LoadPlayerData appends to the
    // lists.
    if (WinnerRecord().tournament) {
        host::Required<ManagerPanels>().PanelTournamentProgress();
        LoadText();
    } else if (beginPlayers->empty() && ResumeKept()) {
        host::Required<ManagerPanels>().PanelTournamentProgress();
        FindText();
    }
}

namespace {

const std::string kKept = "tournament.";

// Keys number the slots from 1: SlotKey(0, "name") gives "tournament.player1.name".
std::string SlotKey(std::size_t k, const char* what) {
    return kKept + "player" + std::to_string(k + 1) + "." + what;
}

}  // namespace

void ManagerTournamentProgress::Keep() {
    host::KeptValues& kept = GetEngine().Kept();
    if (!kept.Enabled() || !RosterComplete()) {
        return;
    }
    kept.Erase(kKept);
    kept.Set(kKept + "amount", static_cast<double>(playerAmount));
    kept.Set(kKept + "matchNo", static_cast<double>(matchNo));
    for (const auto& p : *beginPlayers) {
        // The slot comes from the order of entry, which stays fixed while TextPosition moves up
        // the bracket.
        const auto k = static_cast<std::size_t>(p->ListPosition);
        kept.Set(SlotKey(k, "name"), p->Name);
        kept.Set(SlotKey(k, "position"), static_cast<double>(p->TextPosition));
        kept.Set(SlotKey(k, "in"), PlayerNameInCurrentPlayers(p->Name) ? 1.0 : 0.0);
    }
}

bool ManagerTournamentProgress::ResumeKept() {
    host::KeptValues& kept = GetEngine().Kept();
    const std::optional<double> amount = kept.Number(kKept + "amount");
    if (!amount) {
        return false;
    }
    // Everything is checked before anything is taken: a bracket edited by hand or cut short
    // is forgotten whole.
    const auto why = [&]() -> std::string {
        if (*amount != 4.0 && *amount != 8.0) {
            return "the size is not 4 or 8";
        }
        const auto slots = static_cast<std::size_t>(*amount);
        std::vector<std::string> names;
        std::vector<double> positions;
        int in = 0;
        for (std::size_t k = 0; k < slots; ++k) {
            const std::optional<std::string> name = kept.Text(SlotKey(k, "name"));
            const std::optional<double> position = kept.Number(SlotKey(k, "position"));
            const std::optional<double> still = kept.Number(SlotKey(k, "in"));
            if (!name || name->empty() || !position || !still) {
                return "player " + std::to_string(k + 1) + " is missing";
            }
            // Names must differ because who is still in is decided by name, and of two
            // participants on one place the bracket would show only the first. The floor test
            // refuses a fraction such as 2.5, which the later cast would cut to 2.
            if (std::find(names.begin(), names.end(), *name) != names.end() ||
                std::find(positions.begin(), positions.end(), *position) != positions.end() ||
                *position < 0.0 || *position > 14.0 || *position != std::floor(*position)) {
                return "player " + std::to_string(k + 1) + " repeats a name or a place";
            }
            names.push_back(*name);
            positions.push_back(*position);
            in += *still != 0.0 ? 1 : 0;
        }
        const std::optional<double> match = kept.Number(kKept + "matchNo");
        // The pairing takes matchNo and matchNo + 1, so the second index must lie below the number
        // still in: with three left, match 1 passes (2 < 3) and match 2 is refused (3 >= 3). A
        // bracket kept with only its champion left is refused here too.
        if (in < 2 || !match || *match < 0.0 || *match + 1.0 >= in ||
            *match != std::floor(*match)) {
            return "no match is left to play";
        }
        return "";
    }();
    if (!why.empty()) {
        Log("The kept tournament is not resumed: " + why);
        kept.Erase(kKept);
        return false;
    }
    // The values go through the record, so LoadPlayerData builds the lists just as it does after a
    // match. The optionals can be dereferenced here because the check above found each of them
    // present.
    ContainerPlayers& record = host::Required<ContainerPlayers>();
    record.playerAmount = static_cast<std::int32_t>(*amount);
    record.matchNo = static_cast<std::int32_t>(*kept.Number(kKept + "matchNo"));
    for (std::size_t k = 0; k < static_cast<std::size_t>(*amount); ++k) {
        record.*ContainerPlayers::kSlotName[k] = *kept.Text(SlotKey(k, "name"));
        record.*ContainerPlayers::kSlotPosition[k] =
            static_cast<std::int32_t>(*kept.Number(SlotKey(k, "position")));
        record.*ContainerPlayers::kSlotInTheGame[k] = *kept.Number(SlotKey(k, "in")) != 0.0;
    }
    Log("Resuming the kept tournament");
    LoadPlayerData();
    return true;
}

void ManagerTournamentProgress::Abandon() {
    // Reset writes to the champion text and the match button without a null check, so they are
    // looked up first if they are not set yet.
    if (!ChampionText || !NextMatchButton) {
        FindText();
    }
    Reset();
}

bool ManagerTournamentProgress::RosterComplete() const {
    // After Reset the size is 0 and the list is empty; without the first test, 0 >= 0 would count
    // as complete and block the next set-up.
    return playerAmount > 0 && static_cast<std::int32_t>(beginPlayers->size()) >= playerAmount;
}

void ManagerTournamentProgress::NextMatch() {
    const auto count = static_cast<std::int32_t>(currentPlayers->size());
    if (matchNo < 0 || matchNo + 1 >= count) {
        Log("No match to start: the pairing needs participants at places " +
            std::to_string(matchNo) + " and " + std::to_string(matchNo + 1) + " of the " +
            std::to_string(count) + " still in the tournament");
        return;
    }
    // The order matters: the subtitle below reads PlayerA and PlayerB, and the record and the flag
    // must be complete before StartVideo sets the match going.
    SetMatchParticipants();
    StorePlayerData();
    SetTournament();
    // The intro names who plays, so both know it is their turn.
    if (host::VideoPlayer* intro = host::Required<ManagerPanels>().videoPlayer.Get()) {
        intro->subtitle = PlayerA->Name + " vs " + PlayerB->Name;
    }
    host::Required<ManagerPanels>().StartVideo();
}

// The text positions stored here are those held before the match; PairingPending later compares
// them with the slots to see whether the result was applied.
void ManagerTournamentProgress::SetMatchParticipants() {
    PlayerA = (*currentPlayers)[static_cast<std::size_t>(matchNo)];
    PlayerB = (*currentPlayers)[static_cast<std::size_t>(matchNo + 1)];
    ContainerPlayers& record = host::Required<ContainerPlayers>();
    record.playerAName = PlayerA->Name;
    record.playerATextPos = PlayerA->TextPosition;
    record.playerAListPos = PlayerA->ListPosition;
    record.playerBName = PlayerB->Name;
    record.playerBTextPos = PlayerB->TextPosition;
    record.playerBListPos = PlayerB->ListPosition;
}

void ManagerTournamentProgress::StorePlayerData() {
    ContainerPlayers& record = host::Required<ContainerPlayers>();
    record.matchNo = matchNo;
    record.playerAmount = playerAmount;
    const std::size_t slots = playerAmount == 8 ? 8 : 4;
    for (std::size_t k = 0; k < slots && k < beginPlayers->size(); ++k) {
        const Player& p = *(*beginPlayers)[k];
        record.*ContainerPlayers::kSlotName[k] = p.Name;
        record.*ContainerPlayers::kSlotPosition[k] = p.TextPosition;
        // Only true is written here: a loser's flag was cleared by RemovePlayerFromContainer and
        // must stay false from match to match.
        if (PlayerNameInCurrentPlayers(p.Name)) {
            record.*ContainerPlayers::kSlotInTheGame[k] = true;
        }
    }
}

void ManagerTournamentProgress::SetTournament() {
    WinnerRecord().tournament = true;
}

void ManagerTournamentProgress::LoadText() {
    Log("Load Text");
    if (WinnerRecord().tournament) {
        AfterCombat();
    }
    FindText();
}

// Each step feeds the next: the pairing is loaded, the result changes the record, and
// LoadPlayerData turns the changed record into lists. Building the lists earlier would leave the
// loser in and the winner on the old place.
void ManagerTournamentProgress::AfterCombat() {
    LoadMatchParticipants();
    HandleMatchResults();
    LoadPlayerData();
    // The loser has left the list, so one step up reaches the next pair. With four players, match
    // 0 leaves three and matchNo 1 pairs indices 1 and 2, the third and fourth entered; after that
    // match two are left, matchNo is 2 and the round ends.
    matchNo += 1;
    Log("MatchNo: " + std::to_string(matchNo) +
        ", CurrenPlayers.Count: " + std::to_string(currentPlayers->size()));
    if (matchNo == static_cast<std::int32_t>(currentPlayers->size())) {
        EndRound();
    }
}

void ManagerTournamentProgress::LoadMatchParticipants() {
    const ContainerPlayers& record = host::Required<ContainerPlayers>();
    // These are new Player objects, not the ones in the lists, so a change to them reaches the
    // bracket only through the record.
    PlayerA =
        std::make_shared<Player>(record.playerAName, record.playerATextPos, record.playerAListPos);
    PlayerB =
        std::make_shared<Player>(record.playerBName, record.playerBTextPos, record.playerBListPos);
    Log("Player A: " + PlayerA->Name + " : " + std::to_string(PlayerA->TextPosition) + " : " +
        std::to_string(PlayerA->ListPosition));
    Log("Player B: " + PlayerB->Name + " : " + std::to_string(PlayerB->TextPosition) + " : " +
        std::to_string(PlayerB->ListPosition));
}

void ManagerTournamentProgress::HandleMatchResults() {
    PrintPlayers();
    const ContainerPlayers& record = host::Required<ContainerPlayers>();
    const ContainerWinner::Winner winner = WinnerRecord().winner;
    const bool decided =
        winner == ContainerWinner::Winner::PlayerA || winner == ContainerWinner::Winner::PlayerB;
    // A repeat leaves the slots alone, and LoadPlayerData reloads matchNo as stored when the match
    // started, so AfterCombat arrives at the same next match as the first time.
    if (decided && !PairingPending()) {
        // A match started outside the bracket (a single match while the tournament waits)
        // brings this pairing back a second time; applying it again would move the winner on.
        Log("Result already applied: " + PlayerA->Name + " against " + PlayerB->Name +
            " was decided before, the bracket stays as it is");
    } else if (winner == ContainerWinner::Winner::PlayerA) {
        Log(PlayerA->Name);
        // The loser gives up only the flag; name and place stay in the slot, so LoadPlayerData
        // still puts the participant into beginPlayers.
        RemovePlayerFromContainer(record.playerBListPos);
        PlayerA->TextPosition = NewPosition(PlayerA->TextPosition);
        UpdatePlayerTextPosition(PlayerA->ListPosition, PlayerA->TextPosition);
    } else if (winner == ContainerWinner::Winner::PlayerB) {
        Log(PlayerB->Name);
        RemovePlayerFromContainer(record.playerAListPos);
        PlayerB->TextPosition = NewPosition(PlayerB->TextPosition);
        UpdatePlayerTextPosition(PlayerB->ListPosition, PlayerB->TextPosition);
    } else {
        Log("PROBLEEM DE WINNER WORDT NIET DOORGEGEVEN");
    }
    PrintPlayers();
}

// Suppose A in slot 0 at place 0 beats B in slot 1 at place 1. Slot 0 then says 8 while
// playerATextPos still says 0, and the flag of slot 1 is false, so neither player passes the test
// a second time.
bool ManagerTournamentProgress::PairingPending() const {
    const ContainerPlayers& record = host::Required<ContainerPlayers>();
    const auto standsAt = [&record](int listPosition, int textPosition) {
        if (listPosition < 0 || listPosition >= static_cast<int>(ContainerPlayers::kSlots)) {
            return false;
        }
        const auto k = static_cast<std::size_t>(listPosition);
        return record.*ContainerPlayers::kSlotInTheGame[k] &&
               record.*ContainerPlayers::kSlotPosition[k] == textPosition;
    };
    return standsAt(record.playerAListPos, record.playerATextPos) &&
           standsAt(record.playerBListPos, record.playerBTextPos);
}

void ManagerTournamentProgress::LoadPlayerData() {
    const ContainerPlayers& record = host::Required<ContainerPlayers>();
    playerAmount = record.playerAmount;
    matchNo = record.matchNo;
    const std::size_t slots = playerAmount == 8 ? 8 : 4;
    for (std::size_t k = 0; k < slots; ++k) {
        auto p = std::make_shared<Player>(record.*ContainerPlayers::kSlotName[k],
                                          record.*ContainerPlayers::kSlotPosition[k],
                                          static_cast<std::int32_t>(k));
        // This appends, so both lists must be empty beforehand or participants would appear twice.
        // Someone still in is one Player object shared by both lists.
        beginPlayers->push_back(p);
        if (record.*ContainerPlayers::kSlotInTheGame[k]) {
            currentPlayers->push_back(p);
        }
    }
    PrintPlayers();
}

void ManagerTournamentProgress::EndRound() {
    Log("End Round");
    matchNo = 0;
    // More than one participant left means another round, starting again at index 0 with the
    // winners in order of entry.
    if (currentPlayers->size() != 1) {
        return;
    }
    // LoadText does its own lookup only after AfterCombat returns, so the champion text and the
    // button are fetched here before they are written.
    FindText();
    Log("End Tournament");
    ChampionText->SetText(currentPlayers->front()->Name + " wins the game!");
    NextMatchButton->interactable = false;
    StartRoutine(EndTournament());
}

// The champion text stays up during the four-second wait, with the match button off; Reset then
// clears the one and turns the other on again.
host::Routine ManagerTournamentProgress::EndTournament() {
    host::Required<ManagerAudio>().PlayFanfare();
    co_await host::WaitSeconds(4.0f);
    Reset();
}

void ManagerTournamentProgress::Reset() {
    ChampionText->SetText("");
    NextMatchButton->interactable = true;
    beginPlayers = std::make_shared<PlayerList>();
    currentPlayers = std::make_shared<PlayerList>();
    playerAmount = 0;
    matchNo = 0;
    ContainerPlayers& record = host::Required<ContainerPlayers>();
    for (std::size_t k = 0; k < ContainerPlayers::kSlots; ++k) {
        // Slot k returns to place k, the first-round layout, and counts as in the game again; the
        // names in the record are not touched.
        record.*ContainerPlayers::kSlotPosition[k] = static_cast<std::int32_t>(k);
        record.*ContainerPlayers::kSlotInTheGame[k] = true;
    }
    host::Required<ManagerTournament>().Reset();
    host::Required<ManagerPanels>().DisableAll();
    // The tournament is over: the next single match must not end as a tournament match.
    WinnerRecord().tournament = false;
    GetEngine().Kept().Erase(kKept);
}

void ManagerTournamentProgress::RemovePlayerFromContainer(int ListPosition) {
    // A list position outside the slots is ignored, as it would index past the end of the table.
    if (ListPosition < 0 || ListPosition >= static_cast<int>(ContainerPlayers::kSlots)) {
        return;
    }
    ContainerPlayers& record = host::Required<ContainerPlayers>();
    record.*ContainerPlayers::kSlotInTheGame[static_cast<std::size_t>(ListPosition)] = false;
}

void ManagerTournamentProgress::UpdatePlayerTextPosition(int ListPosition, int TextPosition) {
    if (ListPosition < 0 || ListPosition >= static_cast<int>(ContainerPlayers::kSlots)) {
        return;
    }
    ContainerPlayers& record = host::Required<ContainerPlayers>();
    record.*ContainerPlayers::kSlotPosition[static_cast<std::size_t>(ListPosition)] = TextPosition;
}

bool ManagerTournamentProgress::PlayerNameInCurrentPlayers(const std::string& name) const {
    for (const auto& p : *currentPlayers) {
        if (p->Name == name) {
            return true;
        }
    }
    return false;
}

void ManagerTournamentProgress::PrintPlayers() const {
    const auto line = [](const PlayerList& list) {
        std::string text;
        for (const auto& p : list) {
            text += p->Name + " : " + std::to_string(p->TextPosition) + ", ";
        }
        return text;
    };
    Log(line(*currentPlayers));
    Log(line(*beginPlayers));
}

void ManagerTournamentProgress::FindText() {
    Log("Find Text");
    host::Object* canvas = GetEngine().Find("Canvas");
    if (canvas == nullptr) {
        throw std::runtime_error("the bracket needs an object named Canvas in the menu scene");
    }
    host::Object& panel = ChildOf(*canvas, "Canvas", "PanelTournamentProgress");
    const std::string panelPath = "Canvas/PanelTournamentProgress";
    host::Object& container = ChildOf(panel, panelPath, "PlayerTextContainer");
    const std::string containerPath = panelPath + "/PlayerTextContainer";
    // The labels are gathered in a local vector, so an object missing halfway throws without
    // leaving textList half filled. Object names count from 1 and places from 0: Player1 shows
    // place 0 and Player15 place 14.
    std::vector<host::Ref<host::TextLabel>> labels;
    for (int i = 1; i <= kBracketLabels; ++i) {
        const std::string name = "Player" + std::to_string(i);
        host::Object& label = ChildOf(container, containerPath, name);
        labels.emplace_back(
            ComponentOf<host::TextLabel>(label, containerPath + "/" + name, "TextLabel"));
    }
    textList = std::move(labels);
    host::Object& champion = ChildOf(panel, panelPath, "ChampionText");
    ChampionText = host::Ref<host::TextLabel>(
        ComponentOf<host::TextLabel>(champion, panelPath + "/ChampionText", "TextLabel"));
    host::Object& button = ChildOf(panel, panelPath, "ButtonMatch");
    NextMatchButton = host::Ref<host::Button>(
        ComponentOf<host::Button>(button, panelPath + "/ButtonMatch", "Button"));
    FillText();
}

void ManagerTournamentProgress::FillText() {
    Log("Fill Text");
    // A label is blanked for each participant who does not stand there and gets the name once one
    // does; the break keeps that name from being blanked again. A winner moved from 0 to 8 thus
    // leaves label 0 empty, while the loser still shows at 1.
    for (std::size_t i = 0; i < textList.size(); ++i) {
        for (const auto& p : *beginPlayers) {
            if (p->TextPosition == static_cast<std::int32_t>(i)) {
                textList[i]->SetText(p->Name);
                break;
            }
            textList[i]->SetText("");
        }
    }
    // Capture must come before Arrange, which moves the labels: the positions the scene gave them
    // are the reference for every later layout.
    view_.Capture(textList);
    view_.Arrange(playerAmount);
    ShowNextPairing();
    Keep();
}

void ManagerTournamentProgress::ShowNextPairing() {
    const auto count = static_cast<std::int32_t>(currentPlayers->size());
    // With one participant left or none there is no pairing: Highlight then gets -1 twice, which
    // matches no place, and the button reads just "Next match".
    const bool pending = count > 1 && matchNo >= 0 && matchNo + 1 < count;
    const Player* a =
        pending ? (*currentPlayers)[static_cast<std::size_t>(matchNo)].get() : nullptr;
    const Player* b =
        pending ? (*currentPlayers)[static_cast<std::size_t>(matchNo + 1)].get() : nullptr;
    view_.Highlight(a != nullptr ? a->TextPosition : -1, b != nullptr ? b->TextPosition : -1);
    if (host::Object* text = NextMatchButton->GetObject().FindChild("Text")) {
        if (auto* label = text->GetComponent<host::TextLabel>()) {
            label->SetText(
                BracketView::ButtonText(a != nullptr ? a->Name : "", b != nullptr ? b->Name : ""));
        }
    }
}

ContainerWinner& ManagerTournamentProgress::WinnerRecord() const {
    return host::Required<ContainerWinner>("the tournament keeps its flag and winners there");
}

void ManagerTournamentProgress::Log(const std::string& line) const {
    GetEngine().Log().Log(line);
}

void ManagerTournamentProgress::Describe(host::TypeDescription<ManagerTournamentProgress>& d) {
    // Zero belongs to the range because Reset leaves the size at 0 until the next one is chosen.
    d.Field("playerAmount", &ManagerTournamentProgress::playerAmount).Range(0, 8);
    d.Method("NextMatch", &ManagerTournamentProgress::NextMatch);
    d.Method("LoadText", &ManagerTournamentProgress::LoadText);
    d.Method("Abandon", &ManagerTournamentProgress::Abandon);
}

}  // namespace cauldron
