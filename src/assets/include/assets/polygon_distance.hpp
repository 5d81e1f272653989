#pragma once
// The signed distance to a polygon's edge without visiting every edge at every pixel. The
// polygon's box is cut into small square cells; each cell keeps the few edges that can be
// nearest to some point in it (those within its centre's own distance plus the cell's
// diagonal), found once when the polygon is made. A query looks only at its cell's edges, and
// the sign comes from the edges whose height spans the query's row. The result is the exact
// minimum over all edges, the same float a walk over every edge gives, so sprites come out the
// same to the bit. Points outside the grid (another shape's part of a union asks there) walk
// the edges in runs of a few, each run skipped whole when its box is farther than the nearest
// edge found so far.

#include <cstdint>
#include <vector>

#include "host/core/vec.hpp"

namespace assets {

class PolygonDistance {
  public:
    /// The simple polygon (convex or not, either winding) through `points`; fewer than three
    /// points make an empty shape, infinitely far from everything.
    explicit PolygonDistance(std::vector<host::Vec2> points);

    /// Signed distance in pixels from `p` to the nearest edge: negative inside (even-odd rule).
    float operator()(host::Vec2 p) const;

  private:
    struct Edge {
        host::Vec2 from;   // the corner the edge starts at
        host::Vec2 to;     // the previous corner, where it ends
        host::Vec2 along;  // `to` − `from`
        float length2;     // squared length of `along`
    };
    // Cell column or row of a coordinate, unclamped.
    int CellX(float x) const;
    int CellY(float y) const;
    // Squared distance from `p` to the nearest edge among all of them, or `best` when none is
    // nearer.
    float NearestOfAll(host::Vec2 p, float best) const;
    // A run of consecutive edges and the box around them.
    struct Run {
        std::uint32_t first = 0;  // index of its first edge
        std::uint32_t end = 0;    // one past its last
        float minX = 0.0f;
        float minY = 0.0f;
        float maxX = 0.0f;
        float maxY = 0.0f;
    };

    std::vector<host::Vec2> points_;
    std::vector<Edge> edges_;
    std::vector<Run> runs_;
    float originX_ = 0.0f;  // pixels: the grid's top left corner
    float originY_ = 0.0f;
    float cell_ = 1.0f;  // pixels: a cell's side
    int columns_ = 0;
    int rows_ = 0;
    // Edges that can be nearest within each cell, cell by cell (row-major): those of cell k
    // are `cellEdges_[cellStart_[k]]` up to `cellEdges_[cellStart_[k + 1]]`.
    std::vector<std::uint32_t> cellStart_;
    std::vector<std::uint32_t> cellEdges_;
    // Edges whose height overlaps each row of cells, laid out the same way.
    std::vector<std::uint32_t> bandStart_;
    std::vector<std::uint32_t> bandEdges_;
};

}  // namespace assets
