#pragma once
// The roster record that carries a tournament across scene loads: the pairing of the match
// being played, the size, and eight roster slots (name, bracket position, still-in flag).
// The first one created survives scene loads; copies brought by later loads destroy themselves.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ContainerPlayers : public host::Component {
  public:
    /// The record of this run (claimed at creation).
    static host::Ref<ContainerPlayers> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "put one on the \"Container\" object of the scene";

    std::int32_t matchNo = 0;         ///< index in the participants still in of player A
    std::string playerAName;          ///< name of player A (the arena's first player)
    std::int32_t playerAListPos = 0;  ///< list position of player A
    std::int32_t playerATextPos = 0;  ///< bracket position of player A when the match started
    std::string playerBName;          ///< name of player B (the arena's second player)
    std::int32_t playerBListPos = 0;  ///< list position of player B
    std::int32_t playerBTextPos = 0;  ///< bracket position of player B when the match started
    std::int32_t playerAmount = 0;    ///< size of the tournament, 4 or 8

    std::string player1Name;  ///< roster slot 1: name of list position 0
    std::string player2Name;  ///< roster slot 2
    std::string player3Name;  ///< roster slot 3
    std::string player4Name;  ///< roster slot 4
    std::string player5Name;  ///< roster slot 5 (eight-player tournaments only)
    std::string player6Name;  ///< roster slot 6
    std::string player7Name;  ///< roster slot 7
    std::string player8Name;  ///< roster slot 8

    std::int32_t player1Position = 0;  ///< roster slot 1: current bracket position
    std::int32_t player2Position = 0;  ///< roster slot 2
    std::int32_t player3Position = 0;  ///< roster slot 3
    std::int32_t player4Position = 0;  ///< roster slot 4
    std::int32_t player5Position = 0;  ///< roster slot 5
    std::int32_t player6Position = 0;  ///< roster slot 6
    std::int32_t player7Position = 0;  ///< roster slot 7
    std::int32_t player8Position = 0;  ///< roster slot 8

    bool player1InTheGame = false;  ///< roster slot 1: true while that participant lost no match
    bool player2InTheGame = false;  ///< roster slot 2
    bool player3InTheGame = false;  ///< roster slot 3
    bool player4InTheGame = false;  ///< roster slot 4
    bool player5InTheGame = false;  ///< roster slot 5
    bool player6InTheGame = false;  ///< roster slot 6
    bool player7InTheGame = false;  ///< roster slot 7
    bool player8InTheGame = false;  ///< roster slot 8

    /// Number of roster slots.
    static constexpr std::size_t kSlots = 8;
    /// Name field of slot k at index k − 1, so that code can walk the slots in order.
    static constexpr std::array<std::string ContainerPlayers::*, kSlots> kSlotName = {
        &ContainerPlayers::player1Name, &ContainerPlayers::player2Name,
        &ContainerPlayers::player3Name, &ContainerPlayers::player4Name,
        &ContainerPlayers::player5Name, &ContainerPlayers::player6Name,
        &ContainerPlayers::player7Name, &ContainerPlayers::player8Name};
    /// Position field of slot k at index k − 1.
    static constexpr std::array<std::int32_t ContainerPlayers::*, kSlots> kSlotPosition = {
        &ContainerPlayers::player1Position, &ContainerPlayers::player2Position,
        &ContainerPlayers::player3Position, &ContainerPlayers::player4Position,
        &ContainerPlayers::player5Position, &ContainerPlayers::player6Position,
        &ContainerPlayers::player7Position, &ContainerPlayers::player8Position};
    /// Still-in flag of slot k at index k − 1.
    static constexpr std::array<bool ContainerPlayers::*, kSlots> kSlotInTheGame = {
        &ContainerPlayers::player1InTheGame, &ContainerPlayers::player2InTheGame,
        &ContainerPlayers::player3InTheGame, &ContainerPlayers::player4InTheGame,
        &ContainerPlayers::player5InTheGame, &ContainerPlayers::player6InTheGame,
        &ContainerPlayers::player7InTheGame, &ContainerPlayers::player8InTheGame};

    /// Claims `Instance` and marks the object to survive scene loads, or destroys a duplicate.
    void Awake() override;

    static void Describe(host::TypeDescription<ContainerPlayers>& d);
};

}  // namespace cauldron
