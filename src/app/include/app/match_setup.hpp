#pragma once
// What a run sets on its start scene before the first frame: the balance a match is played
// with (the host's, in an online match; --balance on the command line) and whether each
// player's fingers take only their own half's elements (--online).

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/lab_settings.hpp"
#include "host/core/engine.hpp"

namespace app {

/// The match a run starts.
struct MatchSetup {
    std::optional<BalanceSetting> balance;  ///< balance values to set; the scene's own if none
    bool online = false;                    ///< fingers 0-9 play the left half, 10-19 the right
    /// The players' names, the left one's first, for the banner and the winner clip; empty:
    /// the scene's own words ("Player 1 wins!").
    std::array<std::string, 2> names;
};

/// The run options' `prepare` for `setup`: sets the balance record, the players' names, and,
/// online, the touch sides and no arena buttons ("QuitButton", "HelpButton") of the loaded
/// scene (what the scene lacks is left alone); empty when there is nothing to set.
std::function<void(host::Engine&)> PrepareFor(const MatchSetup& setup);

}  // namespace app
