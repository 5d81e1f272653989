/*
 * Lets a test call single steps of the progression directly, on the instance it passes in, by
 * forwarding to them without any state of its own.
 */
#pragma once
// Reaches the progression's private steps for tests, through the friend it names.

#include <cstdint>

#include "tournament/manager_tournament_progress.hpp"

namespace cauldron {

struct TournamentProgressAccess {
    static void RemovePlayerFromContainer(ManagerTournamentProgress& p, int listPosition) {
        p.RemovePlayerFromContainer(listPosition);
    }
    static void UpdatePlayerTextPosition(ManagerTournamentProgress& p, int listPosition,
                                         int textPosition) {
        p.UpdatePlayerTextPosition(listPosition, textPosition);
    }
    static void FindText(ManagerTournamentProgress& p) { p.FindText(); }
    static void FillText(ManagerTournamentProgress& p) { p.FillText(); }
    // Returns a reference, so a test can set the match number as well as read it.
    static std::int32_t& MatchNo(ManagerTournamentProgress& p) { return p.matchNo; }
};

}  // namespace cauldron
