#include "shared/opponent_level.hpp"

namespace cauldron {

const LevelTuning& Tuning(OpponentLevel level) {
    // Easy reacts like a beginner and mostly flings what lies near; hard reacts in a third of a
    // second, aims within a degree and plays every recipe.
    static const LevelTuning kEasy = [] {
        LevelTuning t;
        t.reactionMin = 1.4f;
        t.reactionMax = 2.6f;
        t.dragFramesMin = 18;
        t.dragFramesMax = 30;
        t.aimError = 0.09f;
        t.powerError = 0.3f;
        t.attackChance = 0.7f;
        t.craftChance = 0.5f;
        return t;
    }();
    static const LevelTuning kNormal = [] {
        LevelTuning t;
        t.reactionMin = 0.7f;
        t.reactionMax = 1.3f;
        t.dragFramesMin = 12;
        t.dragFramesMax = 20;
        t.aimError = 0.06f;
        t.powerError = 0.12f;
        t.clearPaths = true;
        t.chargesEnergy = true;
        t.craftsEnergy = true;
        return t;
    }();
    static const LevelTuning kHard = [] {
        LevelTuning t;
        t.reactionMin = 0.3f;
        t.reactionMax = 0.6f;
        t.dragFramesMin = 8;
        t.dragFramesMax = 12;
        t.aimError = 0.02f;
        t.powerError = 0.05f;
        t.clearPaths = true;
        t.chargesEnergy = true;
        t.craftsEnergy = true;
        t.defends = true;
        t.breaksBarrier = true;
        t.usesAirAndIce = true;
        return t;
    }();
    switch (level) {
        case OpponentLevel::easy:
            return kEasy;
        case OpponentLevel::hard:
            return kHard;
        default:
            return kNormal;
    }
}

std::string LevelName(OpponentLevel level) {
    return std::string(host::NameOf<OpponentLevel>(kLevelNames, level, "normal"));
}

std::optional<OpponentLevel> LevelFromName(const std::string& name) {
    const OpponentLevel* level = host::ValueNamed<OpponentLevel>(kLevelNames, name);
    return level != nullptr ? std::optional(*level) : std::nullopt;
}

}  // namespace cauldron
