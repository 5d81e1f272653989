#pragma once
// The record of who plays: for each side, a person or the computer at a level, and whether the
// next arena is the menu's demo. The first one created survives scene loads, so the single-match
// choice holds for the run and every arena load (a rematch too) reads it at start; copies
// brought by later loads destroy themselves.

#include <string>
#include <string_view>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "shared/opponent_level.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ContainerOpponent : public host::Component {
  public:
    /// The record of this run (claimed at creation).
    static host::Ref<ContainerOpponent> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded =
        "put one on the \"OpponentRecord\" object of the scene";

    bool ComputerP1 = false;                        ///< the computer plays player 1 (left)
    bool ComputerP2 = false;                        ///< the computer plays player 2 (right)
    OpponentLevel LevelP1 = OpponentLevel::normal;  ///< level of the computer as player 1
    OpponentLevel LevelP2 = OpponentLevel::normal;  ///< level of the computer as player 2
    /// The adaptive computer's place on the ladder, -1 (below easy) to 3 (expert): it starts each
    /// match there and moves it after the match by the result, so it carries through the run.
    float AdaptiveSkill = 1.0f;
    /// A scripted person plays player 1 at this profile instead of the computer at `LevelP1`
    /// (the lab's stand-in for a player; `none` in the game).
    HumanProfile HumanP1 = HumanProfile::none;
    HumanProfile HumanP2 = HumanProfile::none;  ///< the same for player 2
    /// Each side's computer draws from the other side's random stream: the lab's second match
    /// of a pair, so that a player keeps its own draws when it changes sides.
    bool SwappedStreams = false;
    /// The next arena is the menu's demo: the computer plays both sides at `DemoLevel`, the
    /// choices above stay as they are.
    bool Demo = false;
    OpponentLevel DemoLevel = OpponentLevel::normal;  ///< level of both sides in the demo
    /// The player is busy outside the game's own screen (the page's online lobby over the
    /// menu): the menu is not idle, and no demo starts behind it.
    bool DemoHeld = false;

    /// Claims `Instance` and marks the object to survive scene loads, or destroys a duplicate.
    void Awake() override;

    /// True when the computer plays `side` in the coming match; never in a tournament match,
    /// which is between the named people.
    bool PlaysSide(Side side) const;
    /// Level of the computer on `side` in the coming match.
    OpponentLevel LevelOf(Side side) const;
    /// What the arena and the winner clip call the computer on `side`, "Computer (Normal)";
    /// empty when a person plays that side.
    std::string ComputerName(Side side) const;
    /// The scripted person on `side` in the coming match (`none` outside the lab).
    HumanProfile ProfileOf(Side side) const;

    static void Describe(host::TypeDescription<ContainerOpponent>& d);
};

}  // namespace cauldron
