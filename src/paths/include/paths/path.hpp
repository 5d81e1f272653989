#pragma once
// A smooth path through a list of points: one cubic Bezier segment per pair of consecutive
// points, with every control point placed from the neighbouring anchors, and sampling of the
// whole path into points a fixed distance apart.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/core/vec.hpp"
#include "paths/segment.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron::paths {

class Path {
  public:
    /// Appends one segment per pair of consecutive `points` (world units) and places all control
    /// points; fewer than two points leave the path as it is. Meant for an empty path.
    void SetSegments(const std::vector<host::Vec2>& points);
    /// Points along the whole path `spacing` world units apart, measured along straight steps of
    /// parameter `timeInverval` per segment; starts at the first anchor. Empty for a path with no
    /// segment; only the first anchor when `spacing` or `timeInverval` is not above 0.
    std::vector<host::Vec2> CalculateEvenlySpacedPoints(float spacing, float timeInverval) const;
    /// Point at `t` (clamped to 0–1) on segment `segmentsIndex`; throws std::out_of_range for an
    /// index outside the list.
    host::Vec2 GetPointOnBezier(std::int32_t segmentsIndex, float t) const;
    /// Index of the first segment that ends where `currentSegment` starts, or nothing.
    std::optional<std::size_t> PreviousSegment(const Segment& currentSegment) const;
    /// Index of the first segment that starts where `currentSegment` ends, or nothing.
    std::optional<std::size_t> NextSegment(const Segment& currentSegment) const;
    /// The segments in path order.
    const std::vector<Segment>& Segments() const { return segments; }

    /// Scene data: `segments`, a list of `Segment` records.
    static void Describe(host::TypeDescription<Path>& d);

  private:
    std::vector<Segment> segments;
};

}  // namespace cauldron::paths
