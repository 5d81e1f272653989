/*
 * Supplies the numbers that set how well a computer player plays. One set is a ladder of four
 * rungs with a gentler one below it; the other is three fixed profiles modelled on human players.
 * SkillOf places a named level on the ladder, Tuning returns the rung at that place, and TuningAt
 * blends two neighbouring rungs for a skill in between. Rungs and profiles are built once, on
 * first use, and handed out by reference, while TuningAt returns a fresh value. The remaining
 * functions turn levels and profiles into names and back.
 */
#include "shared/opponent_level.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cauldron {

namespace {

// The ladder, easy first. Easy reacts like a beginner and mostly flings what lies near; each
// rung above reacts sooner, aims closer and knows more recipes; expert reacts in a third of a
// second, aims within a degree and plays every recipe.
const LevelTuning& Rung(int rung) {
    // Below easy, for the adaptive computer only: what it eases off to against a beginner.
    static const LevelTuning kGentle = [] {
        // Fields not assigned in a block like this keep the defaults of LevelTuning, so changing a
        // default also changes the rungs and profiles that leave it out.
        LevelTuning t;
        t.reactionMin = 2.4f;
        t.reactionMax = 4.2f;
        t.eyeDelay = 0.6f;
        t.dragFramesMin = 24;
        t.dragFramesMax = 40;
        t.aimError = 0.17f;
        t.powerError = 0.45f;
        t.attackChance = 0.5f;
        t.craftChance = 0.35f;
        return t;
    }();
    // Every negative rung gives the gentle tuning, not just -1.
    if (rung < 0) {
        return kGentle;
    }
    // The position in this array is the rung number, and SkillOf relies on it: 0 is easy, 1
    // normal, 2 hard and 3 expert. Inserting a rung shifts those after it.
    static const LevelTuning kLadder[] = {
        [] {
            LevelTuning t;
            t.reactionMin = 1.3f;
            t.reactionMax = 2.4f;
            t.eyeDelay = 0.45f;
            t.dragFramesMin = 18;
            t.dragFramesMax = 30;
            t.aimError = 0.085f;
            t.powerError = 0.28f;
            t.attackChance = 0.85f;
            t.craftChance = 0.65f;
            return t;
        }(),
        [] {
            LevelTuning t;
            t.reactionMin = 1.0f;
            t.reactionMax = 1.9f;
            t.eyeDelay = 0.35f;
            t.dragFramesMin = 14;
            t.dragFramesMax = 24;
            t.aimError = 0.075f;
            t.powerError = 0.2f;
            t.attackChance = 0.85f;
            t.craftChance = 0.75f;
            t.clearPaths = true;
            t.chargesEnergy = true;
            return t;
        }(),
        [] {
            // This rung and the next leave attackChance and craftChance at the defaults of
            // LevelTuning.
            LevelTuning t;
            t.reactionMin = 0.7f;
            t.reactionMax = 1.3f;
            t.eyeDelay = 0.25f;
            t.dragFramesMin = 12;
            t.dragFramesMax = 20;
            t.aimError = 0.06f;
            t.powerError = 0.12f;
            t.clearPaths = true;
            t.chargesEnergy = true;
            t.craftsEnergy = true;
            return t;
        }(),
        [] {
            LevelTuning t;
            t.reactionMin = 0.45f;
            t.reactionMax = 0.85f;
            t.eyeDelay = 0.2f;
            t.dragFramesMin = 9;
            t.dragFramesMax = 14;
            t.aimError = 0.035f;
            t.powerError = 0.08f;
            t.clearPaths = true;
            t.chargesEnergy = true;
            t.craftsEnergy = true;
            t.defends = true;
            t.breaksBarrier = true;
            t.usesAirAndIce = true;
            return t;
        }(),
    };
    // A rung past the end gives the last one: with four entries, 7 becomes 3. Negative rungs have
    // already returned above.
    return kLadder[std::clamp(rung, 0, static_cast<int>(std::size(kLadder)) - 1)];
}

// Linear blend: t = 0 gives a and t = 1 gives b.
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// Blends as floats, then rounds to the nearest whole number, halves away from zero: from 30 to 24
// at t = 0.25 is 28.5, which becomes 29.
int Mix(int a, int b, float t) {
    return static_cast<int>(std::lround(Mix(static_cast<float>(a), static_cast<float>(b), t)));
}

}  // namespace

// Goes through SkillOf so that a level has the same place on the ladder here as in a blend.
const LevelTuning& Tuning(OpponentLevel level) {
    return Rung(static_cast<int>(std::lround(SkillOf(level))));
}

float SkillOf(OpponentLevel level) {
    switch (level) {
        case OpponentLevel::easy:
            return 0.0f;
        case OpponentLevel::hard:
            return 2.0f;
        case OpponentLevel::expert:
            return 3.0f;
        // Normal, and any level without a case of its own, sits on rung 1.
        default:
            return 1.0f;
    }
}

LevelTuning TuningAt(float skill) {
    const float s = std::clamp(skill, kBottomSkill, kTopSkill);
    // Rounding down with floor matters below zero: a skill of -0.5, where the bounds allow it,
    // gives low -1 and t 0.5, while a plain cast would give low 0 and a negative t. The cap keeps
    // low + 1 from passing the top rung when the skill is exactly kTopSkill.
    const int low = std::min(static_cast<int>(std::floor(s)), static_cast<int>(kTopSkill) - 1);
    const float t = s - static_cast<float>(low);
    const LevelTuning& a = Rung(low);
    const LevelTuning& b = Rung(low + 1);
    // On/off abilities cannot be blended, so they come whole from the lower rung: a skill of 2.9
    // still has the abilities of rung 2. At the top skill the cap on low makes t equal 1, and the
    // upper rung's abilities are taken.
    LevelTuning out = t >= 1.0f ? b : a;
    // With low = 1 and t = 0.25, for example, reactionMin is 1.0 + (0.7 - 1.0) * 0.25 = 0.925. A
    // new numeric field in LevelTuning needs its own line here, or it keeps the value of the
    // copied rung.
    out.reactionMin = Mix(a.reactionMin, b.reactionMin, t);
    out.reactionMax = Mix(a.reactionMax, b.reactionMax, t);
    out.eyeDelay = Mix(a.eyeDelay, b.eyeDelay, t);
    out.dragFramesMin = Mix(a.dragFramesMin, b.dragFramesMin, t);
    out.dragFramesMax = Mix(a.dragFramesMax, b.dragFramesMax, t);
    out.aimError = Mix(a.aimError, b.aimError, t);
    out.powerError = Mix(a.powerError, b.powerError, t);
    out.attackChance = Mix(a.attackChance, b.attackChance, t);
    out.craftChance = Mix(a.craftChance, b.craftChance, t);
    return out;
}

// The profiles stand apart from the ladder and are never blended.
const LevelTuning& ProfileTuning(HumanProfile profile) {
    // People look longer before they act, pull by feel and know fewer recipes the less they
    // have played: a sloppy player crafts what lies together, a casual one knows death and
    // shields, a quick one charges energy and blocks strikes.
    static const LevelTuning kSloppy = [] {
        LevelTuning t;
        t.reactionMin = 1.6f;
        t.reactionMax = 3.4f;
        t.eyeDelay = 0.5f;
        t.dragFramesMin = 20;
        t.dragFramesMax = 36;
        t.aimError = 0.14f;
        t.powerError = 0.4f;
        t.attackChance = 0.7f;
        t.craftChance = 0.45f;
        return t;
    }();
    static const LevelTuning kCasual = [] {
        LevelTuning t;
        t.reactionMin = 1.1f;
        t.reactionMax = 2.4f;
        t.eyeDelay = 0.4f;
        t.dragFramesMin = 16;
        t.dragFramesMax = 28;
        t.aimError = 0.09f;
        t.powerError = 0.25f;
        t.attackChance = 0.9f;
        t.craftChance = 0.8f;
        t.chargesEnergy = true;
        return t;
    }();
    static const LevelTuning kQuick = [] {
        LevelTuning t;
        t.reactionMin = 0.7f;
        t.reactionMax = 1.4f;
        t.eyeDelay = 0.3f;
        t.dragFramesMin = 12;
        t.dragFramesMax = 20;
        t.aimError = 0.06f;
        t.powerError = 0.15f;
        t.clearPaths = true;
        t.chargesEnergy = true;
        t.craftsEnergy = true;
        t.defends = true;
        return t;
    }();
    switch (profile) {
        case HumanProfile::sloppy:
            return kSloppy;
        case HumanProfile::quick:
            return kQuick;
        // Both casual and none end up here.
        default:
            return kCasual;
    }
}

std::string ProfileName(HumanProfile profile) {
    return std::string(host::NameOf<HumanProfile>(kProfileNames, profile, "none"));
}

// Gives no value for an unknown name and also for "none", so a caller cannot tell the two apart.
std::optional<HumanProfile> ProfileFromName(const std::string& name) {
    const HumanProfile* profile = host::ValueNamed<HumanProfile>(kProfileNames, name);
    return profile != nullptr && *profile != HumanProfile::none ? std::optional(*profile)
                                                                : std::nullopt;
}

// The fallback "normal" agrees with SkillOf, which also treats an unlisted level as normal.
std::string LevelName(OpponentLevel level) {
    return std::string(host::NameOf<OpponentLevel>(kLevelNames, level, "normal"));
}

std::string LevelTitle(OpponentLevel level) {
    std::string name = LevelName(level);
    // Shifts a lowercase ASCII letter to its capital, 'h' to 'H' for instance. This needs every
    // level name to be non-empty and to start with a lowercase letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

std::string LevelChoices() {
    // Written out by hand, not built from kLevelNames, so a change to the level names has to be
    // repeated here.
    return "easy, normal, hard, expert or adaptive";
}

// Every name in the table is accepted, with no exception like the one ProfileFromName makes for
// "none".
std::optional<OpponentLevel> LevelFromName(const std::string& name) {
    const OpponentLevel* level = host::ValueNamed<OpponentLevel>(kLevelNames, name);
    return level != nullptr ? std::optional(*level) : std::nullopt;
}

}  // namespace cauldron
