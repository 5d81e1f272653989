#pragma once
// The winner record: who won the last match and whether a tournament runs. Lives on the
// "Container" object for the whole run; copies brought by later scene loads destroy themselves.

#include <cstdint>
#include <string_view>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ContainerWinner : public host::Component {
  public:
    /// Result of a match.
    enum class Winner : std::int32_t { PlayerA = 0, PlayerB = 1, None = 2 };

    /// The record of this run (claimed at creation).
    static host::Ref<ContainerWinner> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "put one on the \"Container\" object of the scene";

    Winner winner = Winner::None;  ///< winner of the last match that ended
    bool tournament = false;       ///< true while the game runs a tournament
    /// The arena's players have names in `ContainerPlayers` (`playerAName`, `playerBName`) that
    /// the banner and the winner clip say: an online match, whose phones know both names. Back
    /// in the menu it is false again.
    bool namedPlayers = false;
    /// A match between this run's players has ended; the menu's demo does not count, so the
    /// first real match after a demo still teaches the launch.
    bool playersMatchEnded = false;

    /// Claims `Instance` (a duplicate destroys its object), then sets `winner` to `None`.
    void Awake() override;

    static void Describe(host::TypeDescription<ContainerWinner>& d);
};

}  // namespace cauldron
