#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "paths/path.hpp"

namespace cauldron::paths {
namespace {

using host::Vec2;

// (10, 0) occurs twice: segments 0 and 2 end there, segments 1 and 3 start there.
class PathNeighboursTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path.SetSegments(
            {{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {10.0f, 0.0f}, {20.0f, 0.0f}});
        ASSERT_EQ(path.Segments().size(), 4u);
    }
    const Segment& At(std::size_t i) const { return path.Segments()[i]; }
    static Segment Between(Vec2 from, Vec2 to) { return Segment(Point(from, {}), Point(to, {})); }

    Path path;
};

TEST_F(PathNeighboursTest, PreviousIsTheEarliestSegmentEndingAtTheStart) {
    EXPECT_EQ(path.PreviousSegment(At(0)), std::nullopt);
    EXPECT_EQ(path.PreviousSegment(At(1)), std::optional<std::size_t>(0));
    EXPECT_EQ(path.PreviousSegment(At(2)), std::optional<std::size_t>(1));
    // Segment 2 also ends at (10, 0), but segment 0 comes first in the list.
    EXPECT_EQ(path.PreviousSegment(At(3)), std::optional<std::size_t>(0));
}

TEST_F(PathNeighboursTest, NextIsTheEarliestSegmentStartingAtTheEnd) {
    EXPECT_EQ(path.NextSegment(At(0)), std::optional<std::size_t>(1));
    EXPECT_EQ(path.NextSegment(At(1)), std::optional<std::size_t>(2));
    // Segment 3 also starts at (10, 0), but segment 1 comes first in the list.
    EXPECT_EQ(path.NextSegment(At(2)), std::optional<std::size_t>(1));
    EXPECT_EQ(path.NextSegment(At(3)), std::nullopt);
}

TEST_F(PathNeighboursTest, AnchorsCloserThanTheThresholdMatch) {
    // 0.000005 away is closer than 0.00001 and counts as the same point; 0.00002 does not.
    EXPECT_EQ(path.PreviousSegment(Between({10.0f, 10.000005f}, {30.0f, 30.0f})),
              std::optional<std::size_t>(1));
    EXPECT_EQ(path.PreviousSegment(Between({10.0f, 10.00002f}, {30.0f, 30.0f})), std::nullopt);
    EXPECT_EQ(path.NextSegment(Between({30.0f, 30.0f}, {0.000005f, 0.0f})),
              std::optional<std::size_t>(0));
    EXPECT_EQ(path.NextSegment(Between({30.0f, 30.0f}, {10.000005f, 10.0f})),
              std::optional<std::size_t>(2));
    EXPECT_EQ(path.NextSegment(Between({30.0f, 30.0f}, {10.00002f, 10.0f})), std::nullopt);
}

TEST(PathNeighboursEmptyTest, EmptyPathHasNoNeighbours) {
    const Path empty;
    const Segment any(Point({0.0f, 0.0f}, {}), Point({1.0f, 0.0f}, {}));
    EXPECT_EQ(empty.PreviousSegment(any), std::nullopt);
    EXPECT_EQ(empty.NextSegment(any), std::nullopt);
}

}  // namespace
}  // namespace cauldron::paths
