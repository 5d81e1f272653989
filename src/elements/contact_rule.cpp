/*
 * Picks one rule for a contact by testing conditions from top to bottom and returning at the first
 * match, so the order of the tests is part of the logic. The two records are not interchangeable:
 * swapping col1 and col2 can give another rule or none. Nothing here changes state;
 * ManagerRecipe::Collision runs the effect of the returned rule and uses RuleLogLine for its log
 * line and error text.
 */
#include "elements/contact_rule.hpp"

namespace cauldron {

namespace {

using Kind = Recipe::Elements;

// Energy whose effect is inactive does not count as charged: a barrier repels it, and a goal
// contact is only a side hit.
bool IsChargedEnergy(const Collision& c) {
    return c.Element() == Kind::energy && c.SpecialEffectActive();
}

}  // namespace

ContactRule FindContactRule(const Collision& col1, const Collision& col2) {
    const Kind k1 = col1.Element();
    const Kind k2 = col2.Element();
    const bool partnerIsGoal = col2.Tag() == "Goal";
    const bool partnerIsShield = col2.Tag() == "Shield";

    // Only the report of the element with the smaller id may craft, so a contact crafts once.
    if (IsBaseKind(k1) && IsBaseKind(k2) && col1.Id() < col2.Id() &&
        (col1.IsFired() || col2.IsFired())) {
        // With ids 4 and 7, the report from 4 crafts, while the report from 7 fails the id test
        // and falls through to the rules below.
        return ContactRule::Craft;
    }
    if (k1 == Kind::death && partnerIsGoal) {
        return ContactRule::Death;
    }
    // Neither the kind nor the tag of col2 is tested, so inactive ice freezes on a goal or barrier
    // too.
    if (k1 == Kind::ice && !col1.SpecialEffectActive()) {
        return ContactRule::IceWallCreate;
    }
    // Fire and shit partners act from their own report (rules 5 and 9); the wall stays silent.
    if (k1 == Kind::ice && col1.SpecialEffectActive() && k2 != Kind::fire && k2 != Kind::shit) {
        return ContactRule::IceWallCollision;
    }
    if (k2 == Kind::ice && col2.SpecialEffectActive() && k1 == Kind::fire && col1.IsFired()) {
        return ContactRule::IceWallDestroy;
    }
    if (k1 == Kind::shield && partnerIsGoal) {
        return ContactRule::ShieldActivate;
    }
    if (col1.Tag() == "Element" && k1 != Kind::death && !IsChargedEnergy(col1) && partnerIsShield) {
        return ContactRule::ShieldRepel;
    }
    if ((k1 == Kind::death || IsChargedEnergy(col1)) && partnerIsShield) {
        return ContactRule::ShieldDeactivate;
    }
    if (k1 == Kind::shit && col2.Tag() == "Element") {
        return ContactRule::Shit;
    }
    // Must stay above the charge rule: fired air with an inactive effect that touches energy blows
    // instead of charging it.
    if (k1 == Kind::air && col1.IsFired() && !col1.SpecialEffectActive()) {
        return ContactRule::Blow;
    }
    if (k2 == Kind::energy && k1 != Kind::death && k1 != Kind::shield && k1 != Kind::ice &&
        col1.IsFired()) {
        return ContactRule::EnergyCharge;
    }
    if (IsChargedEnergy(col1) && partnerIsGoal) {
        return ContactRule::EnergyDamage;
    }
    // Catches the goal contacts that the rules above leave over, such as a fire element or
    // uncharged energy.
    if (partnerIsGoal) {
        return ContactRule::CauldronSide;
    }
    return ContactRule::none;
}

std::string_view RuleLogLine(ContactRule rule) {
    switch (rule) {
        case ContactRule::Craft:
            return "Craft";
        case ContactRule::Death:
            return "Death";
        case ContactRule::IceWallCreate:
            return "Ice Wall Created";
        case ContactRule::IceWallCollision:
            return "Ice Wall Collision";
        case ContactRule::IceWallDestroy:
            return "Ice Wall Destroy";
        case ContactRule::ShieldActivate:
            return "Shield Activate";
        case ContactRule::ShieldRepel:
            return "Shield Repel";
        case ContactRule::ShieldDeactivate:
            return "Shield Deactivate";
        case ContactRule::Shit:
            return "Shit";
        case ContactRule::Blow:
            return "Blow";
        case ContactRule::EnergyCharge:
            return "Energy Charge";
        case ContactRule::EnergyDamage:
            return "Energy Damage";
        case ContactRule::CauldronSide:
            return "Cauldron Side";
        case ContactRule::none:
            break;
    }
    return {};
}

}  // namespace cauldron
