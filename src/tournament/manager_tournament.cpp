/*
 * Collects a tournament's size and its participants' names and appends each accepted name to the
 * progression's list. A size button leads through SetPlayerAmount to the name field; NameAdded
 * then either refuses the text or stores a Player and asks for the next one. The panel keeps the
 * two counters, while the list and the size live in ManagerTournamentProgress, whose
 * RosterComplete closes the panel to further names. The size has to be set before names are taken,
 * since the last name is recognised by comparing playerIter with it.
 */
#include "tournament/manager_tournament.hpp"

#include <algorithm>
#include <stdexcept>

#include "frontend/manager_panels.hpp"
#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "host/ui/button.hpp"
#include "shared/container_players.hpp"
#include "tournament/manager_tournament_progress.hpp"

namespace cauldron {

host::Ref<ManagerTournament> ManagerTournament::Instance;

void ManagerTournament::Awake() {
    host::ClaimSingleton(Instance, *this);
}

namespace {

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx, so a character of
// several bytes counts once: "é" is C3 A9, where C3 counts and A9 does not, giving 1.
int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    }
    return count;
}

// The field name serves only the error text, which tells a scene editor both the field and the
// object to correct.
host::Button& ButtonOn(host::Object& object, const char* field) {
    auto* button = object.GetComponent<host::Button>();
    if (button == nullptr) {
        throw std::runtime_error(std::string("ManagerTournament.") + field + " names " +
                                 object.name + ", which needs a Button component");
    }
    return *button;
}

}  // namespace

void ManagerTournament::Start() {
    const host::Ref<ManagerTournament> self(*this);
    ButtonOn(*ButtonFour, "ButtonFour").onClick.AddListener(*this, [self] {
        self->SetPlayerFour();
    });
    ButtonOn(*ButtonEight, "ButtonEight").onClick.AddListener(*this, [self] {
        self->SetPlayerEight();
    });
}

void ManagerTournament::SetPlayerFour() {
    SetPlayerAmount(4);
}

void ManagerTournament::SetPlayerEight() {
    SetPlayerAmount(8);
}

void ManagerTournament::SetPlayerAmount(std::int32_t amount) {
    ManagerTournamentProgress& progress = host::Required<ManagerTournamentProgress>();
    // While a roster is complete (set-up done, or a tournament under way) a new size would
    // corrupt the running tournament's record.
    if (progress.RosterComplete()) {
        GetEngine().Log().Log("A tournament is under way: its size cannot change now");
        return;
    }
    progress.playerAmount = amount;
    host::Required<ContainerPlayers>().playerAmount = amount;
    SwitchToNameInput();
}

void ManagerTournament::NameAdded() {
    ManagerTournamentProgress& progress = host::Required<ManagerTournamentProgress>();
    // A name typed after the set-up is complete would become an extra participant.
    if (progress.RosterComplete()) {
        return;
    }
    const std::string name = NameInput->text;
    if (name.empty()) {
        Refuse("Type a name first, or tap Ready names");
        return;
    }
    if (IsNameInList(name)) {
        Refuse("\u201C" + name + "\u201D is already in: pick another name");
        return;
    }
    if (CharacterCount(name) > kMaxNameLength) {
        Refuse("Names have " + std::to_string(kMaxNameLength) + " characters at most");
        return;
    }
    if (RefusalText) {
        RefusalText->SetText("");
    }
    // The order of entry also gives the first-round place: the third name gets text position 2 and
    // list position 2.
    progress.beginPlayers->push_back(std::make_shared<Player>(name, listIter, listIter));
    if (playerIter == progress.playerAmount) {
        // Both pointers name one list from here until either is replaced, so a change through one
        // shows in the other.
        progress.currentPlayers = progress.beginPlayers;
        progress.LoadText();
        host::Required<ManagerPanels>().PanelTournamentProgress();
        return;
    }
    listIter += 1;
    playerIter += 1;
    DescriptionText->SetText("Enter player " + std::to_string(playerIter) + "'s unique name:");
    FocusInputNames();
}

void ManagerTournament::Refuse(const std::string& why) {
    if (RefusalText) {
        RefusalText->SetText(why);
    }
    // The refused text leaves the field, so the next name is not typed onto its end.
    FocusInputNames();
}

void ManagerTournament::FillReadyNames() {
    ManagerTournamentProgress& progress = host::Required<ManagerTournamentProgress>();
    // The progression's playerAmount is 4 even before anyone has chosen, so the visible name field
    // is what shows that a size was picked.
    if (progress.playerAmount <= 0 || progress.RosterComplete() ||
        !NameInput->GetObject().ActiveInHierarchy()) {
        return;
    }
    if (!NameInput->text.empty()) {
        NameAdded();
    }
    // Each accepted name moves the set-up on by one; the last one completes it.
    // Eight places and eight names taken at most: "Player 16" is always free by then.
    for (int k = 1; k <= 16 && !progress.RosterComplete(); ++k) {
        const std::string name = "Player " + std::to_string(k);
        if (!IsNameInList(name)) {
            // NameAdded reads the field, so a ready name is put there and passes the same checks
            // as a typed one. With four players, and "Ann" and "Player 1" already entered, k = 1
            // is skipped and k = 2 and 3 complete the roster.
            NameInput->SetText(name);
            NameAdded();
        }
    }
}

// Uniqueness matters beyond this panel: the progression decides by name alone who is still in, so
// two equal names would be taken for one participant.
bool ManagerTournament::IsNameInList(const std::string& name) const {
    const PlayerList& entered = *host::Required<ManagerTournamentProgress>().beginPlayers;
    return std::any_of(entered.begin(), entered.end(),
                       [&name](const std::shared_ptr<Player>& p) { return p->Name == name; });
}

void ManagerTournament::SwitchToNameInput() {
    ButtonFour->SetActive(false);
    ButtonEight->SetActive(false);
    NameInput->GetObject().SetActive(true);
    DescriptionText->SetText("Enter player 1's unique name:");
    FocusInputNames();
}

void ManagerTournament::FocusInputNames() {
    NameInput->SetText("");
    NameInput->Select();
    NameInput->ActivateInputField();
}

// Does not touch the entered names; ManagerTournamentProgress::Reset replaces the lists before it
// calls this.
void ManagerTournament::Reset() {
    ButtonFour->SetActive(true);
    ButtonEight->SetActive(true);
    NameInput->GetObject().SetActive(false);
    DescriptionText->SetText("How many players?");
    if (RefusalText) {
        RefusalText->SetText("");
    }
    playerIter = 1;
    listIter = 0;
}

void ManagerTournament::Describe(host::TypeDescription<ManagerTournament>& d) {
    // These four are used without a null check, whereas RefusalText is tested before each use and
    // may be left out of the scene.
    d.Field("DescriptionText", &ManagerTournament::DescriptionText).Required();
    d.Field("ButtonFour", &ManagerTournament::ButtonFour).Required();
    d.Field("ButtonEight", &ManagerTournament::ButtonEight).Required();
    d.Field("NameInput", &ManagerTournament::NameInput).Required();
    d.Field("RefusalText", &ManagerTournament::RefusalText);
    d.Field("playerIter", &ManagerTournament::playerIter).Range(1, 9);
    d.Field("listIter", &ManagerTournament::listIter).Range(0, 8);
    d.Method("SetPlayerFour", &ManagerTournament::SetPlayerFour);
    d.Method("SetPlayerEight", &ManagerTournament::SetPlayerEight);
    d.Method("NameAdded", &ManagerTournament::NameAdded);
    d.Method("FillReadyNames", &ManagerTournament::FillReadyNames);
    d.Method("SwitchToNameInput", &ManagerTournament::SwitchToNameInput);
    d.Method("FocusInputNames", &ManagerTournament::FocusInputNames);
    d.Method("Reset", &ManagerTournament::Reset);
}

}  // namespace cauldron
