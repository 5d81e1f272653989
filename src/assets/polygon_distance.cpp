#include "assets/polygon_distance.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace assets {

namespace {

using host::Vec2;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float EdgeDistance2(Vec2 p, Vec2 from, Vec2 along, float length2) {
    const Vec2 w = p - from;
    const float t = length2 > 0.0f ? std::clamp(Dot(w, along) / length2, 0.0f, 1.0f) : 0.0f;
    const Vec2 b = w - along * t;
    return Dot(b, b);
}

// The grid holds about this many cells, and cells are at least this many pixels wide: a few
// edges per cell, and building the grid costs less than a thousandth of a sprite's pixels
// times its edges.
constexpr float kTargetCells = 4096.0f;
constexpr float kMinCell = 4.0f;
// Edges per run of the walk outside the grid.
constexpr std::size_t kRunLength = 8;

}  // namespace

PolygonDistance::PolygonDistance(std::vector<Vec2> points) : points_(std::move(points)) {
    const std::size_t n = points_.size();
    if (n < 3) {
        return;
    }
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
        const Vec2 e = points_[j] - points_[i];
        edges_.push_back({points_[i], points_[j], e, Dot(e, e)});
        minX = std::min(minX, points_[i].x);
        minY = std::min(minY, points_[i].y);
        maxX = std::max(maxX, points_[i].x);
        maxY = std::max(maxY, points_[i].y);
    }
    for (std::size_t first = 0; first < n; first += kRunLength) {
        Run run;
        run.first = static_cast<std::uint32_t>(first);
        run.end = static_cast<std::uint32_t>(std::min(n, first + kRunLength));
        run.minX = run.maxX = edges_[first].from.x;
        run.minY = run.maxY = edges_[first].from.y;
        for (std::size_t e = first; e < run.end; ++e) {
            for (const Vec2 corner : {edges_[e].from, edges_[e].to}) {
                run.minX = std::min(run.minX, corner.x);
                run.minY = std::min(run.minY, corner.y);
                run.maxX = std::max(run.maxX, corner.x);
                run.maxY = std::max(run.maxY, corner.y);
            }
        }
        runs_.push_back(run);
    }
    // The grid reaches a little past the polygon, where grown and outlined shapes ask too.
    const float margin = std::max(8.0f, 0.1f * std::max(maxX - minX, maxY - minY));
    const float width = maxX - minX + 2.0f * margin;
    const float height = maxY - minY + 2.0f * margin;
    cell_ = std::max(kMinCell, std::sqrt(width * height / kTargetCells));
    originX_ = minX - margin;
    originY_ = minY - margin;
    columns_ = static_cast<int>(width / cell_) + 1;
    rows_ = static_cast<int>(height / cell_) + 1;

    // A point of a cell is at most half a diagonal from its centre, so its nearest edge is at
    // most (centre's distance + half diagonal) from it, and at most (centre's distance + a
    // diagonal) from the centre. The slack covers rounding, so that no edge is left out that a
    // walk over all of them would pick.
    const float diagonal = cell_ * std::sqrt(2.0f);
    std::vector<float> toCentre(n);
    cellStart_.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1);
    cellStart_.push_back(0);
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const Vec2 centre{originX_ + (static_cast<float>(x) + 0.5f) * cell_,
                              originY_ + (static_cast<float>(y) + 0.5f) * cell_};
            float nearest = std::numeric_limits<float>::max();
            for (std::size_t e = 0; e < n; ++e) {
                const Edge& edge = edges_[e];
                toCentre[e] = std::sqrt(EdgeDistance2(centre, edge.from, edge.along, edge.length2));
                nearest = std::min(nearest, toCentre[e]);
            }
            const float reach = (nearest + diagonal) * 1.001f + 0.01f;
            for (std::size_t e = 0; e < n; ++e) {
                if (toCentre[e] <= reach) {
                    cellEdges_.push_back(static_cast<std::uint32_t>(e));
                }
            }
            cellStart_.push_back(static_cast<std::uint32_t>(cellEdges_.size()));
        }
    }
    // Bands are filed with the same row function the queries use: it only ever rounds the
    // same way, so a point whose row an edge spans always finds the edge in its band.
    bandStart_.push_back(0);
    for (int y = 0; y < rows_; ++y) {
        for (std::size_t e = 0; e < n; ++e) {
            const Edge& edge = edges_[e];
            const int top = CellY(std::min(edge.from.y, edge.to.y));
            const int bottom = CellY(std::max(edge.from.y, edge.to.y));
            if (top <= y && y <= bottom) {
                bandEdges_.push_back(static_cast<std::uint32_t>(e));
            }
        }
        bandStart_.push_back(static_cast<std::uint32_t>(bandEdges_.size()));
    }
}

int PolygonDistance::CellX(float x) const {
    return static_cast<int>(std::floor((x - originX_) / cell_));
}

int PolygonDistance::CellY(float y) const {
    return static_cast<int>(std::floor((y - originY_) / cell_));
}

float PolygonDistance::NearestOfAll(Vec2 p, float best) const {
    for (const Run& run : runs_) {
        // No point of an edge is nearer than the box of its run. A run is skipped only when
        // its box is clearly farther than `best` (the slack outweighs rounding), so that an
        // edge a walk over all of them would pick is never left out.
        const float dx = std::max({run.minX - p.x, 0.0f, p.x - run.maxX});
        const float dy = std::max({run.minY - p.y, 0.0f, p.y - run.maxY});
        if ((dx * dx + dy * dy) * 0.999f > best + 0.001f) {
            continue;
        }
        for (std::uint32_t k = run.first; k < run.end; ++k) {
            const Edge& e = edges_[k];
            best = std::min(best, EdgeDistance2(p, e.from, e.along, e.length2));
        }
    }
    return best;
}

float PolygonDistance::operator()(Vec2 p) const {
    if (edges_.empty()) {
        return std::numeric_limits<float>::max();
    }
    // The first corner's distance starts the search, as a walk over every edge starts it.
    float best = Dot(p - points_[0], p - points_[0]);
    const int cx = CellX(p.x);
    const int cy = CellY(p.y);
    const bool inGrid = cx >= 0 && cy >= 0 && cx < columns_ && cy < rows_;
    if (inGrid) {
        const std::size_t cell = static_cast<std::size_t>(cy) * static_cast<std::size_t>(columns_) +
                                 static_cast<std::size_t>(cx);
        for (std::uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
            const Edge& e = edges_[cellEdges_[k]];
            best = std::min(best, EdgeDistance2(p, e.from, e.along, e.length2));
        }
    } else {
        best = NearestOfAll(p, best);
    }
    // Even-odd crossing test of a ray to the right decides the sign; only an edge whose height
    // spans the point's row can cross it, and those of the row are in its band. Above or below
    // the grid no edge spans the row.
    bool inside = false;
    if (cy >= 0 && cy < rows_) {
        const auto band = static_cast<std::size_t>(cy);
        for (std::uint32_t k = bandStart_[band]; k < bandStart_[band + 1]; ++k) {
            const Edge& e = edges_[bandEdges_[k]];
            const Vec2 w = p - e.from;
            const bool c0 = p.y >= e.from.y;
            const bool c1 = p.y < e.to.y;
            const bool c2 = e.along.x * w.y > e.along.y * w.x;
            if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) {
                inside = !inside;
            }
        }
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

}  // namespace assets
