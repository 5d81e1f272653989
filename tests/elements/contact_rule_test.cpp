// The ordered rule table: which rule a pair of contact records takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elements/contact_rule.hpp"
#include "shared/collision.hpp"

namespace {

using cauldron::Collision;
using cauldron::ContactRule;
using Kind = cauldron::Recipe::Elements;

// A short description of one contact partner, which Record turns into a real contact record. The
// defaults describe a lying fire element without a special effect. El and Other fill the fields by
// position, so their order must be kept.
struct Side {
    int id = 1;
    Kind kind = Kind::fire;
    bool fired = false;
    bool active = false;  // special effect
    int modifier = 0;
    // Decides whether the partner counts as an element; with any other tag Record ignores the
    // kind, both flags and the modifier.
    std::string tag = "Element";
};

// Builds the record as a snapshot of a scene object would look. A partner that is not an element
// gets kind none, cleared flags and modifier 0, so a case cannot describe a fired wall by
// accident. Side 1 with the default tag becomes "Element1" at x = 1, and Other("Wall") becomes
// "Thing50" at x = 50.
Collision Record(const Side& s) {
    const bool element = s.tag == "Element";
    return {s.id,
            element ? "Element" + std::to_string(s.id) : "Thing" + std::to_string(s.id),
            s.tag,
            host::Vec3{static_cast<float>(s.id), 0.0f, 0.0f},
            element && s.fired,
            element ? s.kind : Kind::none,
            element && s.active,
            element ? s.modifier : 0};
}

// Shorthand for an element. The id comes first because the crafting rule depends on which of the
// two ids is smaller.
Side El(int id, Kind kind, bool fired = false, bool active = false, int modifier = 0) {
    return {id, kind, fired, active, modifier, "Element"};
}
// Shorthand for anything that is not an element. Its id of 50 is larger than each element id used
// in the tables, so it never equals the reporter's.
Side Other(const std::string& tag) {
    return {50, Kind::none, false, false, 0, tag};
}

// col1 is the element that reports and col2 is what it touched. The rules are not symmetric, so
// the two reports of one contact are two separate cases and may expect different results.
struct RuleCase {
    std::string what;
    Side col1;
    Side col2;
    ContactRule expected;
};

// Lets GoogleTest name the case in its output by its description. It must stay in the namespace of
// RuleCase to be found.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.what;
}

class RuleTable : public ::testing::TestWithParam<RuleCase> {};

// The lookup needs nothing but the two records, so the whole table is tested without a scene,
// physics or registry.
TEST_P(RuleTable, FirstRuleThatHolds) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(cauldron::FindContactRule(Record(c.col1), Record(c.col2)), c.expected) << c.what;
}

// Every row of the outcomes against goals, barriers and any other object (a wall).
std::vector<RuleCase> NonElementCases() {
    // One reporter with its expected rule against each sort of partner that is not an element: a
    // goal, a barrier, and anything else.
    struct Row {
        std::string what;
        Side element;
        ContactRule goal;
        ContactRule shield;
        ContactRule other;
    };
    // The rows also pin the order of the rules where more than one could hold. Fired air blows at
    // a goal, although unfired air takes CauldronSide there, but at a barrier it is repelled.
    // Charged energy takes EnergyDamage at a goal instead of CauldronSide, and wears a barrier
    // down with ShieldDeactivate where uncharged energy bounces. Ice that is not yet a wall
    // freezes on all three partners, and an ice wall answers all three with IceWallCollision.
    const std::vector<Row> rows = {
        {"fire", El(5, Kind::fire), ContactRule::CauldronSide, ContactRule::ShieldRepel,
         ContactRule::none},
        {"fired fire", El(5, Kind::fire, true), ContactRule::CauldronSide, ContactRule::ShieldRepel,
         ContactRule::none},
        {"water", El(5, Kind::water), ContactRule::CauldronSide, ContactRule::ShieldRepel,
         ContactRule::none},
        {"fired earth", El(5, Kind::earth, true), ContactRule::CauldronSide,
         ContactRule::ShieldRepel, ContactRule::none},
        {"death", El(5, Kind::death), ContactRule::Death, ContactRule::ShieldDeactivate,
         ContactRule::none},
        {"fired death", El(5, Kind::death, true), ContactRule::Death, ContactRule::ShieldDeactivate,
         ContactRule::none},
        {"shield", El(5, Kind::shield, true), ContactRule::ShieldActivate, ContactRule::ShieldRepel,
         ContactRule::none},
        {"shit", El(5, Kind::shit, true), ContactRule::CauldronSide, ContactRule::ShieldRepel,
         ContactRule::none},
        {"energy not charged", El(5, Kind::energy, true), ContactRule::CauldronSide,
         ContactRule::ShieldRepel, ContactRule::none},
        {"energy charged", El(5, Kind::energy, false, true, 2), ContactRule::EnergyDamage,
         ContactRule::ShieldDeactivate, ContactRule::none},
        {"ice not yet a wall", El(5, Kind::ice, true), ContactRule::IceWallCreate,
         ContactRule::IceWallCreate, ContactRule::IceWallCreate},
        {"air fired", El(5, Kind::air, true), ContactRule::Blow, ContactRule::ShieldRepel,
         ContactRule::Blow},
        {"air not fired", El(5, Kind::air), ContactRule::CauldronSide, ContactRule::ShieldRepel,
         ContactRule::none},
        {"ice wall", El(5, Kind::ice, false, true), ContactRule::IceWallCollision,
         ContactRule::IceWallCollision, ContactRule::IceWallCollision},
    };
    std::vector<RuleCase> cases;
    // Each row becomes three cases, so the 14 rows give 42. The reporter is the same in all three
    // and only the partner's tag changes.
    for (const Row& r : rows) {
        cases.push_back({r.what + " against a goal", r.element, Other("Goal"), r.goal});
        cases.push_back({r.what + " against a barrier", r.element, Other("Shield"), r.shield});
        // "Wall" stands here for a tag that the rules do not single out.
        cases.push_back({r.what + " against a wall", r.element, Other("Wall"), r.other});
    }
    return cases;
}

// The vector is a temporary; ValuesIn copies its elements, so nothing outlives the call by
// reference.
INSTANTIATE_TEST_SUITE_P(NonElements, RuleTable, ::testing::ValuesIn(NonElementCases()));

// Pairs are mostly listed from both sides, because only one of the two reports should act. Fired
// fire with id 1 touching water with id 2 crafts, while the water's report of the same contact
// gives none; with the ids swapped, the lying water crafts instead. So either element may be the
// fired one, but the reporter must have the smaller id. Two ice elements are the exception: both
// sides take IceWallCreate. A launched element charges energy from its own report, except that
// ice, shit and air keep their own effects and death and shield match nothing.
INSTANTIATE_TEST_SUITE_P(
    ElementPairs, RuleTable,
    ::testing::Values(RuleCase{"fired fire, smaller id, meets water", El(1, Kind::fire, true),
                               El(2, Kind::water), ContactRule::Craft},
                      RuleCase{"lying water, larger id, reports the fired fire", El(2, Kind::water),
                               El(1, Kind::fire, true), ContactRule::none},
                      RuleCase{"lying water, smaller id, reports the fired fire",
                               El(1, Kind::water), El(2, Kind::fire, true), ContactRule::Craft},
                      RuleCase{"fired fire with the larger id", El(2, Kind::fire, true),
                               El(1, Kind::water), ContactRule::none},
                      RuleCase{"two lying base elements", El(1, Kind::earth), El(2, Kind::fire),
                               ContactRule::none},
                      RuleCase{"two lying base elements, other side", El(2, Kind::fire),
                               El(1, Kind::earth), ContactRule::none},
                      RuleCase{"fired death against an element", El(1, Kind::death, true),
                               El(2, Kind::water), ContactRule::none},
                      RuleCase{"ice not yet a wall hit by fired fire", El(2, Kind::ice),
                               El(1, Kind::fire, true), ContactRule::IceWallCreate},
                      RuleCase{"fired fire against an ice wall", El(1, Kind::fire, true),
                               El(2, Kind::ice, false, true), ContactRule::IceWallDestroy},
                      RuleCase{"lying fire against an ice wall", El(1, Kind::fire),
                               El(2, Kind::ice, false, true), ContactRule::none},
                      RuleCase{"fired fire against ice not yet a wall", El(1, Kind::fire, true),
                               El(2, Kind::ice), ContactRule::none},
                      RuleCase{"ice wall reports fire", El(2, Kind::ice, false, true),
                               El(1, Kind::fire, true), ContactRule::none},
                      RuleCase{"ice wall reports shit", El(2, Kind::ice, false, true),
                               El(1, Kind::shit, true), ContactRule::none},
                      RuleCase{"ice wall reports water", El(2, Kind::ice, false, true),
                               El(1, Kind::water, true), ContactRule::IceWallCollision},
                      RuleCase{"fired water against an ice wall", El(1, Kind::water, true),
                               El(2, Kind::ice, false, true), ContactRule::none},
                      RuleCase{"shit against an ice wall", El(1, Kind::shit),
                               El(2, Kind::ice, false, true), ContactRule::Shit},
                      RuleCase{"shit against another element", El(3, Kind::shit),
                               El(2, Kind::earth), ContactRule::Shit},
                      RuleCase{"two ice elements, one side", El(1, Kind::ice), El(2, Kind::ice),
                               ContactRule::IceWallCreate},
                      RuleCase{"two ice elements, other side", El(2, Kind::ice), El(1, Kind::ice),
                               ContactRule::IceWallCreate},
                      RuleCase{"fired water hits energy", El(1, Kind::water, true),
                               El(2, Kind::energy), ContactRule::EnergyCharge},
                      RuleCase{"energy reports the fired water", El(2, Kind::energy),
                               El(1, Kind::water, true), ContactRule::none},
                      RuleCase{"fired death hits energy", El(1, Kind::death, true),
                               El(2, Kind::energy), ContactRule::none},
                      RuleCase{"fired shield hits energy", El(1, Kind::shield, true),
                               El(2, Kind::energy), ContactRule::none},
                      RuleCase{"fired ice hits energy", El(1, Kind::ice, true), El(2, Kind::energy),
                               ContactRule::IceWallCreate},
                      RuleCase{"fired shit hits energy", El(1, Kind::shit, true),
                               El(2, Kind::energy), ContactRule::Shit},
                      RuleCase{"fired air hits energy", El(1, Kind::air, true), El(2, Kind::energy),
                               ContactRule::Blow},
                      RuleCase{"fired energy hits energy", El(1, Kind::energy, true),
                               El(2, Kind::energy), ContactRule::EnergyCharge},
                      RuleCase{"fired energy hits charged energy", El(1, Kind::energy, true),
                               El(2, Kind::energy, false, true, 1), ContactRule::EnergyCharge},
                      RuleCase{"a blown air element does not blow again",
                               El(1, Kind::air, true, true), Other("Wall"), ContactRule::none},
                      RuleCase{"charged energy touching an element",
                               El(1, Kind::energy, false, true, 3), El(2, Kind::fire),
                               ContactRule::none}));

// These texts are what the contact tests search for in the trace, so a changed word here breaks
// their waits as well. They cannot be derived from the enumerator names: IceWallCreate, for one,
// is logged as "Ice Wall Created".
TEST(RuleLogLine, EachRuleHasItsLine) {
    // Written out by hand, so a new rule is covered only once it has a row here. The last row
    // fixes the case without a match, which yields an empty text.
    const std::vector<std::pair<ContactRule, std::string>> lines = {
        {ContactRule::Craft, "Craft"},
        {ContactRule::Death, "Death"},
        {ContactRule::IceWallCreate, "Ice Wall Created"},
        {ContactRule::IceWallCollision, "Ice Wall Collision"},
        {ContactRule::IceWallDestroy, "Ice Wall Destroy"},
        {ContactRule::ShieldActivate, "Shield Activate"},
        {ContactRule::ShieldRepel, "Shield Repel"},
        {ContactRule::ShieldDeactivate, "Shield Deactivate"},
        {ContactRule::Shit, "Shit"},
        {ContactRule::Blow, "Blow"},
        {ContactRule::EnergyCharge, "Energy Charge"},
        {ContactRule::EnergyDamage, "Energy Damage"},
        {ContactRule::CauldronSide, "Cauldron Side"},
        {ContactRule::none, ""},
    };
    // EXPECT and not ASSERT, so one wrong line does not hide the others.
    for (const auto& [rule, line] : lines) {
        EXPECT_EQ(cauldron::RuleLogLine(rule), line);
    }
}

}  // namespace
