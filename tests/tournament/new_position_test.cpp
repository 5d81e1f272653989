// The advancement rule over its whole domain: every position a participant can hold, the ends
// beyond it and the extremes of the integer.

#include <gtest/gtest.h>

#include <limits>

#include "tournament/manager_tournament_progress.hpp"

namespace {

using cauldron::ManagerTournamentProgress;

TEST(NewPosition, PairsOfTheFirstThreeRoundsLeadToTheirNextPlace) {
    const int expected[14] = {8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14};
    for (int p = 0; p < 14; ++p) {
        EXPECT_EQ(ManagerTournamentProgress::NewPosition(p), expected[p]) << p;
    }
}

TEST(NewPosition, EveryOtherValueLeadsToZero) {
    for (const int p : {14, 15, 16, 100, -1, -2, -14, std::numeric_limits<int>::max(),
                        std::numeric_limits<int>::min()}) {
        EXPECT_EQ(ManagerTournamentProgress::NewPosition(p), 0) << p;
    }
}

}  // namespace
