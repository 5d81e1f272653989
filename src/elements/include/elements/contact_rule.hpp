#pragma once
// The ordered rule table of contacts: which of the thirteen rules a pair of contact records
// takes (the first whose conditions all hold), and the line each rule writes to the debug log.

#include <string_view>

#include "shared/collision.hpp"

namespace cauldron {

/// The thirteen rules in table order, and `none` for a contact that no rule matches.
enum class ContactRule {
    none = 0,
    Craft = 1,
    Death = 2,
    IceWallCreate = 3,
    IceWallCollision = 4,
    IceWallDestroy = 5,
    ShieldActivate = 6,
    ShieldRepel = 7,
    ShieldDeactivate = 8,
    Shit = 9,
    Blow = 10,
    EnergyCharge = 11,
    EnergyDamage = 12,
    CauldronSide = 13,
};

/// The first rule whose conditions hold for `col1` (the reporting element) and `col2` (the
/// object it touched), or `none`.
ContactRule FindContactRule(const Collision& col1, const Collision& col2);
/// The debug log line of `rule` ("Craft", "Ice Wall Created", ...); empty for `none`.
std::string_view RuleLogLine(ContactRule rule);

}  // namespace cauldron
