#pragma once
// One participant of a tournament: the name as typed, the bracket position held now and the
// fixed place in the order of entry (which is also the participant's roster slot - 1).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cauldron {

class Player {
  public:
    /// Note the order: the text position comes before the list position.
    Player(std::string name, std::int32_t textPosition, std::int32_t listPosition);

    std::string Name;           ///< as typed at set-up; compared exactly
    std::int32_t TextPosition;  ///< bracket position held now, 0–14
    std::int32_t ListPosition;  ///< 0-based place in the order of entry, 0–7
};

/// A list of participants; two lists may hold the same `Player`, and two fields the same list.
using PlayerList = std::vector<std::shared_ptr<Player>>;

}  // namespace cauldron
