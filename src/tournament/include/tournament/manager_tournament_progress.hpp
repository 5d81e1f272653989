#pragma once
// Runs a knock-out tournament of four or eight from the menu: pairs the next match, writes
// the pairing and the roster into the roster record and starts the match; in the menu scene
// that follows, applies the result, moves the winner up the bracket and ends rounds and the
// tournament. Also the bracket display: fifteen labels, the champion text and the match button.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/core/routine.hpp"
#include "host/ui/button.hpp"
#include "host/ui/text_label.hpp"
#include "tournament/bracket_view.hpp"
#include "tournament/player.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ContainerWinner;

class ManagerTournamentProgress : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerTournamentProgress> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the menu scene needs one";

    std::int32_t playerAmount = 4;  ///< size of the tournament, 4 or 8 (0 after `Reset`)
    /// Every participant in order of entry, with the position held now; losers stay.
    std::shared_ptr<PlayerList> beginPlayers = std::make_shared<PlayerList>();
    /// The participants still in, in order of entry (the very list `beginPlayers` right
    /// after the set-up).
    std::shared_ptr<PlayerList> currentPlayers = std::make_shared<PlayerList>();
    std::vector<host::Ref<host::TextLabel>> textList;  ///< bracket label i shows position i
    host::Ref<host::TextLabel> ChampionText;           ///< where the champion is announced
    host::Ref<host::Button> NextMatchButton;           ///< the match button

    /// Bracket position a match winner at `currentPosition` moves to: 8 + position / 2 for
    /// 0–13, else 0.
    static std::int32_t NewPosition(std::int32_t currentPosition);

    /// Claims `Instance` (a duplicate destroys its object).
    void Awake() override;
    /// After a tournament match (the winner record's flag set): shows the bracket panel and
    /// applies the result. Else, where a tournament was kept from an earlier run (the page
    /// reloaded, the game closed), brings it back at the match it was at and shows its bracket.
    void Start() override;

    /// Starts the next match: pairs `matchNo` and `matchNo` + 1, stores the roster, sets the
    /// tournament flag and plays the intro video. Without a second participant at
    /// `matchNo` + 1 it only writes a debug line saying so.
    void NextMatch();
    /// Shows the bracket; runs the return handling first when the tournament flag is set.
    void LoadText();
    /// Ends the tournament: empty champion text, match button on, empty lists, roster
    /// positions 0–7 and flags true, set-up panel and menu panels back, tournament flag off;
    /// nothing of it is kept any more.
    void Reset();
    /// Gives up the tournament under way (the bracket's "New tournament" button): `Reset`.
    void Abandon();
    /// True when every participant of the chosen size has been entered (the set-up is done or
    /// a tournament is under way).
    bool RosterComplete() const;

    static void Describe(host::TypeDescription<ManagerTournamentProgress>& d);

  private:
    friend struct TournamentProgressAccess;  // tests reach the private steps through it

    void SetMatchParticipants();
    void StorePlayerData();
    void SetTournament();
    void AfterCombat();
    void LoadMatchParticipants();
    void HandleMatchResults();
    // True while both players of the stored pairing are still in and at the positions they
    // held when the match started, that is, while its result has not been applied yet.
    bool PairingPending() const;
    void LoadPlayerData();
    void EndRound();
    host::Routine EndTournament();
    void RemovePlayerFromContainer(int ListPosition);
    void UpdatePlayerTextPosition(int ListPosition, int TextPosition);
    bool PlayerNameInCurrentPlayers(const std::string& name) const;
    void PrintPlayers() const;
    void FindText();
    void FillText();
    // Keeps the bracket for the next run once the roster is complete.
    void Keep();
    // Takes a kept bracket into the roster record and the lists; false (and the kept one
    // forgotten, with a line saying why) when there is none or it does not make a tournament.
    bool ResumeKept();
    void ShowNextPairing();
    ContainerWinner& WinnerRecord() const;
    void Log(const std::string& line) const;

    std::int32_t matchNo = 0;  // index in currentPlayers of player A of the next match
    std::shared_ptr<Player> PlayerA;
    std::shared_ptr<Player> PlayerB;
    BracketView view_;  // the bracket's size, highlight and match button
};

}  // namespace cauldron
