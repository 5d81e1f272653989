// Both reports of one contact acting on the same element: the second fails in the registry,
// that report alone ends (its later steps, its rule line and the clearing of its fired flag are
// skipped), the error is logged with the contact it belongs to, and play goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/element_arena.hpp"

namespace elements_test {
namespace {

using Lines = std::vector<std::string>;

// One contact, told as two hand-made reports. `first` holds the reporter and partner of the report
// that succeeds, and the second report is the same pair swapped. The cases below fill the fields
// by position, so a reordered field needs every case reordered with it.
struct FailureCase {
    std::string what;
    std::vector<json> elements;
    std::vector<std::string> fired;             // elements launched before the contact
    std::pair<std::string, std::string> first;  // reporter, partner
    Lines firstTrace;
    Lines secondTrace;  // what the second report wrote before it failed
    std::string error;  // the error of the second report
    // Names still registered after both reports. An empty list means the first report removed both
    // elements.
    Lines registryAfter;
    // Extra checks on the elements themselves. No frame is stepped in the test, so Ctl and Body
    // still reach an element that the registry has already dropped.
    std::function<void(ArenaFixture&)> after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FailureCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

// ArenaFixture already is a GoogleTest fixture, so only the parameter interface is mixed in.
// TestWithParam would bring in a second Test base.
class SecondReportFails : public ArenaFixture, public ::testing::WithParamInterface<FailureCase> {};

// Sets the fired flags, makes the first report, then makes the mirrored one and compares its
// error, its partial trace and the registry it leaves behind.
TEST_P(SecondReportFails, EndsOnlyThatReport) {
    const FailureCase& c = GetParam();
    Load(Scene(c.elements));
    // A scene that logs while loading would make the later trace comparisons meaningless, so the
    // test stops here.
    ASSERT_EQ(loadTrace, Lines{});
    for (const std::string& name : c.fired) {
        Ctl(name).SetIsFired(true);
    }
    Report(c.first.first, c.first.second);
    EXPECT_EQ(trace, c.firstTrace);
    // Emptied between the reports so that secondTrace holds only what the failing report wrote.
    trace.clear();
    try {
        Report(c.first.second, c.first.first);
        // FAIL records the failure and returns from the test; it is reached only if no exception
        // left Report.
        FAIL() << "the second report should have failed";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
    // The comparison sits after the catch because the lines written before the throw must survive
    // it.
    EXPECT_EQ(trace, c.secondTrace);
    EXPECT_EQ(Registry(), c.registryAfter);
    // A case may pass nullptr here, and calling an empty std::function would throw.
    if (c.after) {
        c.after(*this);
    }
}

// The registry's half of the message. Each case writes the other half, which names the effect, the
// reporter, its kind and the partner.
std::string NotRegistered(const std::string& name) {
    return "no element named \"" + name +
           "\" is in the element registry (it was destroyed already, or never placed by the "
           "spawner)";
}

// What the second report leaves in the trace depends on its effect. The "Shit" effect writes its
// burst and sound before the registry lookup fails, so those two lines remain; the ice, air and
// energy effects fail before writing anything. When both elements are gone the error names the
// reporter, as with Shit2. When only the partner is gone it names the partner, as with Air1 in the
// fourth case and Energy1 in the last.
INSTANTIATE_TEST_SUITE_P(
    SameContact, SecondReportFails,
    ::testing::Values(
        FailureCase{"two shit elements",
                    {ElementObject("Shit1", "shit", 0.0f, 0.0f),
                     ElementObject("Shit2", "shit", 1.0f, 0.0f)},
                    {"Shit2"},
                    {"Shit1", "Shit2"},
                    {"burst BurstShit", "sound Splat", "Shit"},
                    {"burst BurstShit", "sound Splat"},
                    "the \"Shit\" effect of \"Shit2\" (shit) touching \"Shit1\" stopped: " +
                        NotRegistered("Shit2"),
                    {},
                    [](ArenaFixture& f) {
                        // The failed report never reached the clearing of its fired flag.
                        EXPECT_TRUE(f.Ctl("Shit2").IsFired());
                    }},
        FailureCase{
            "shit first, then the ice element it destroyed",
            {ElementObject("Shit1", "shit", 0.0f, 0.0f), ElementObject("Ice1", "ice", 1.0f, 0.0f)},
            {},
            {"Shit1", "Ice1"},
            {"burst BurstShit", "sound Splat", "Shit"},
            {},
            "the \"Ice Wall Created\" effect of \"Ice1\" (ice) touching \"Shit1\" "
            "stopped: " +
                NotRegistered("Ice1"),
            {},
            [](ArenaFixture& f) {
                // The lookup failed before the freeze, so Ice1 has neither the flag nor a static
                // body.
                EXPECT_FALSE(f.Ctl("Ice1").SpecialEffectActive());
                EXPECT_EQ(f.Body("Ice1").Type(), host::RigidBody2D::BodyType::Dynamic);
            }},
        FailureCase{
            "shit first, then the fired air element it destroyed",
            {ElementObject("Shit1", "shit", 0.0f, 0.0f), ElementObject("Air1", "air", 1.0f, 0.0f)},
            {"Air1"},
            {"Shit1", "Air1"},
            {"burst BurstShit", "sound Splat", "Shit"},
            {},
            "the \"Blow\" effect of \"Air1\" (air) touching \"Shit1\" stopped: " +
                NotRegistered("Air1"),
            {},
            [](ArenaFixture& f) {
                // The push never started, and the fired flag set before the contact is still on
                // because its clearing was skipped.
                EXPECT_FALSE(f.Ctl("Air1").SpecialEffectActive());
                EXPECT_TRUE(f.Ctl("Air1").IsFired());
            }},
        FailureCase{
            "the fired air first, then the shit element",
            {ElementObject("Shit1", "shit", 0.0f, 0.0f), ElementObject("Air1", "air", 1.0f, 0.0f)},
            {"Air1"},
            {"Air1", "Shit1"},
            {"2", "burst BurstAir", "sound Wind", "Blow"},
            {"burst BurstShit", "sound Splat"},
            "the \"Shit\" effect of \"Shit1\" (shit) touching \"Air1\" stopped: " +
                NotRegistered("Air1"),
            {},
            nullptr},
        FailureCase{"two fired energy elements",
                    {ElementObject("Energy1", "energy", 0.0f, 0.0f),
                     ElementObject("Energy2", "energy", 1.0f, 0.0f)},
                    {"Energy1", "Energy2"},
                    {"Energy1", "Energy2"},
                    {"burst BurstLightning", "sound Electric_Charge", "Energy Charge"},
                    {},
                    "the \"Energy Charge\" effect of \"Energy2\" (energy) touching \"Energy1\" "
                    "stopped: " +
                        NotRegistered("Energy1"),
                    {"Energy2"},
                    [](ArenaFixture& f) {
                        // Energy1's report charged Energy2 once, from 0 to 1, and was absorbed.
                        // The failed report of Energy2 adds nothing to either side.
                        EXPECT_EQ(f.Ctl("Energy2").SpecialEffectModifier(), 1);
                        EXPECT_TRUE(f.Ctl("Energy2").SpecialEffectActive());
                        EXPECT_TRUE(f.Ctl("Energy2").IsFired());
                        EXPECT_EQ(f.Ctl("Energy1").SpecialEffectModifier(), 0);
                    }}));

TEST_F(ArenaFixture, PhysicsContactOfTwoShitElementsLogsTheFailedReportAndPlayGoesOn) {
    Load(Scene({ElementObject("ShitA", "shit", -1.0f, 2.0f),
                ElementObject("ShitB", "shit", 1.0f, 2.0f),
                ElementObject("Earth1", "earth", 5.0f, -2.0f)}));
    // The origins are 2 units apart and close at 8 units per second, so they meet within about 15
    // frames of 1/60 s, well inside the limit of 60.
    Body("ShitA").SetVelocity({4.0f, 0.0f});
    Body("ShitB").SetVelocity({-4.0f, 0.0f});
    ASSERT_TRUE(StepUntil("Shit", 60));
    Step(1);
    ASSERT_EQ(CountTrace("Error in"), 1) << ::testing::PrintToString(trace);
    std::string error;
    for (const std::string& line : trace) {
        // rfind with position 0 only tries the start of the line, so this is a prefix test.
        if (line.rfind("Error in", 0) == 0) {
            error = line;
        }
    }
    // The physics picks which element reports first; the other report is the one that fails.
    const std::string reporter = error.find(" on ShitB:") != std::string::npos ? "ShitB" : "ShitA";
    const std::string partner = reporter == "ShitB" ? "ShitA" : "ShitB";
    // The line names the report, the effect, both elements and the registry's reason.
    EXPECT_EQ(error, "Error in ElementController.OnCollisionEnter2D on " + reporter +
                         ": the \"Shit\" effect of \"" + reporter + "\" (shit) touching \"" +
                         partner + "\" stopped: " + NotRegistered(reporter));
    // Both reports play the sound, but only the one that completes writes the rule line.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound Splat"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Shit"), 1);
    EXPECT_EQ(Registry(), Lines{"Earth1"});
    EXPECT_EQ(CountLive("ShitA") + CountLive("ShitB"), 0);

    // Play goes on: the next contact is handled as usual.
    Ctl("Earth1").SetIsFired(true);
    Body("Earth1").SetVelocity({0.0f, 6.0f});
    // Moved to the right edge below the goal and sent upward, so that its next contact is with the
    // goal.
    Body("Earth1").GetObject().SetPosition({8.5f, -2.5f, 0.0f});
    EXPECT_TRUE(StepUntil("Cauldron Side", 60)) << ::testing::PrintToString(trace);
}

}  // namespace
}  // namespace elements_test
