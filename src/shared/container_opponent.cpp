/*
 * Answers who plays each side, at which level and under which computer name or human profile, from
 * settings that outlive scene changes. Demo outranks the settings of the two sides in PlaysSide,
 * LevelOf and ProfileOf, and a tournament outranks the computer flags but not Demo. ComputerName
 * is built on those three and so follows the same precedence.
 */
#include "shared/container_opponent.hpp"

#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/container_winner.hpp"

namespace cauldron {

host::Ref<ContainerOpponent> ContainerOpponent::Instance;

void ContainerOpponent::Awake() {
    if (host::ClaimSingleton(Instance, *this)) {
        GetEngine().DontDestroyOnLoad(GetObject());
    }
}

bool ContainerOpponent::PlaysSide(Side side) const {
    if (Demo) {
        return true;
    }
    // Without a winner record the match counts as outside a tournament, and the side's own flag
    // decides.
    const ContainerWinner* winner = ContainerWinner::Instance.Get();
    if (winner != nullptr && winner->tournament) {
        return false;
    }
    return side == Side::player1 ? ComputerP1 : ComputerP2;
}

// Gives a level even for a side the computer does not play; PlaysSide tells whether it matters.
OpponentLevel ContainerOpponent::LevelOf(Side side) const {
    if (Demo) {
        return DemoLevel;
    }
    return side == Side::player1 ? LevelP1 : LevelP2;
}

// Empty unless the computer plays the side and the side has no human profile.
std::string ContainerOpponent::ComputerName(Side side) const {
    if (!PlaysSide(side) || ProfileOf(side) != HumanProfile::none) {
        return {};
    }
    return "Computer (" + LevelTitle(LevelOf(side)) + ")";
}

HumanProfile ContainerOpponent::ProfileOf(Side side) const {
    if (Demo) {
        return HumanProfile::none;
    }
    return side == Side::player1 ? HumanP1 : HumanP2;
}

void ContainerOpponent::Describe(host::TypeDescription<ContainerOpponent>& d) {
    d.Field("ComputerP1", &ContainerOpponent::ComputerP1);
    d.Field("ComputerP2", &ContainerOpponent::ComputerP2);
    d.Field("LevelP1", &ContainerOpponent::LevelP1);
    d.Field("LevelP2", &ContainerOpponent::LevelP2);
    d.Field("AdaptiveSkill", &ContainerOpponent::AdaptiveSkill).Range(kBottomSkill, kTopSkill);
    d.Field("HumanP1", &ContainerOpponent::HumanP1);
    d.Field("HumanP2", &ContainerOpponent::HumanP2);
    d.Field("SwappedStreams", &ContainerOpponent::SwappedStreams);
    d.Field("Demo", &ContainerOpponent::Demo);
    d.Field("DemoLevel", &ContainerOpponent::DemoLevel);
}

}  // namespace cauldron
