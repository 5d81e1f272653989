/*
 * Builds curve points by repeated interpolation: a cubic blends two quadratics, each a blend of
 * points on straight lines.
 */
#include "paths/bezier.hpp"

namespace cauldron::paths {

using host::Vec2;

// For (0,0), (1,2), (2,0) at 0.5, the inner points (0.5,1) and (1.5,1) meet at (1,1).
Vec2 Bezier::QuadraticCurve(const Vec2 a, const Vec2 b, const Vec2 c, const float t) {
    return Vec2::Lerp(Vec2::Lerp(a, b, t), Vec2::Lerp(b, c, t), t);
}

Vec2 Bezier::CubicCurve(const Vec2 a, const Vec2 b, const Vec2 c, const Vec2 d, const float t) {
    return Vec2::Lerp(QuadraticCurve(a, b, c, t), QuadraticCurve(b, c, d, t), t);
}

}  // namespace cauldron::paths
