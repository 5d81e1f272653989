#pragma once
// The scenes of the game by build index.

#include <string>
#include <vector>

namespace app {

inline constexpr int kMenuScene = 0;      ///< main menu, balance, tournaments
inline constexpr int kArenaScene = 1;     ///< one match
inline constexpr int kWinnerScene = 2;    ///< the winner clip
inline constexpr int kFollowerScene = 3;  ///< the opening; the game starts here

/// Scene file per build index, under the data folder.
std::vector<std::string> BuildList();
/// The folder holding `scenes/`: $CC_DATA_DIR when set, else the source tree's data/.
std::string DataDir();

}  // namespace app
