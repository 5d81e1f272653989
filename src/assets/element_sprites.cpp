/*
 * Paints the element icons and the ice wall from layered vector shapes laid out on a 128 by 128
 * design grid. Each painter takes a Frame, whose P maps a design point to the canvas and whose S
 * scales a length, so the same drawing can be placed at another spot or size; the ice wall reuses
 * the ice flake that way. Fills cover what came before, so a painter lays down its outlined body
 * ahead of the details that sit on it. The Draw functions run one painter on a fresh canvas and
 * return the finished image, while the glow is computed per pixel without shapes.
 */
#include "assets/element_sprites.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/color.hpp"
#include "assets/rng.hpp"

namespace assets {

namespace {

using host::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kElementSize = 128;

template <typename PaintFn>
Image DrawAlone(PaintFn paint) {
    Canvas canvas(kElementSize, kElementSize);
    // With no offset and a scale of 1, one design unit is one pixel, so the design grid fills this
    // canvas exactly.
    paint(canvas, Frame{{0.0f, 0.0f}, 1.0f});
    return canvas.ToImage();
}

Shape Circle(const Frame& f, float x, float y, float r) {
    return Shape::Circle(f.P(x, y), f.S(r));
}

Shape Ellipse(const Frame& f, float x, float y, float rx, float ry) {
    return Shape::Ellipse(f.P(x, y), {f.S(rx), f.S(ry)});
}

Shape Line(const Frame& f, Vec2 a, Vec2 b, float width) {
    return Shape::Line(f.P(a.x, a.y), f.P(b.x, b.y), f.S(width));
}

// Takes design points and maps each one. Points already on the canvas, such as those from
// EllipsePoints below, must go straight to Shape::Polygon or they would be mapped twice.
Shape PolygonOf(const Frame& f, const std::vector<Vec2>& design) {
    std::vector<Vec2> points;
    points.reserve(design.size());
    for (const Vec2 p : design) {
        points.push_back(f.P(p.x, p.y));
    }
    return Shape::Polygon(std::move(points));
}

// Radius, bulge and lean are lengths, so they scale without the frame's offset; the painters also
// pass negative bulge and lean.
Shape Drop(const Frame& f, Vec2 tip, Vec2 centre, float radius, float bulge, float lean) {
    return Teardrop(f.P(tip.x, tip.y), f.P(centre.x, centre.y), f.S(radius), f.S(bulge), f.S(lean));
}

}  // namespace

void PaintFire(Canvas& canvas, const Frame& f) {
    // The three tongues are joined before filling, so the outline runs around the whole flame and
    // leaves no seams where they overlap.
    const Shape body = Drop(f, {58, 6}, {64, 84}, 36, -9, 7)
                           .Union(Drop(f, {20, 36}, {44, 90}, 20, -4, -3))
                           .Union(Drop(f, {108, 44}, {86, 92}, 19, -4, 4));
    // Vertical gradients take canvas heights, hence P with only its y used; the x of 0 has no
    // effect.
    const Paint outer = Paint::Vertical(f.P(0, 8).y, f.P(0, 118).y, Hex(0xE8261A), Hex(0xFF7A1A));
    FillOutlined(canvas, body, outer, Hex(0x4A0C06), f.S(3.5f));
    const Shape middle = Drop(f, {62, 34}, {64, 92}, 26, -6, -5)
                             .Union(Drop(f, {38, 62}, {50, 96}, 12, -2, -2))
                             .Union(Drop(f, {88, 66}, {78, 98}, 11, -2, 2));
    // Each inner flame is smaller and paler and covers the one before it, so the fills must run
    // from the outside in.
    canvas.Fill(middle, Paint::Vertical(f.P(0, 34).y, f.P(0, 118).y, Hex(0xFF9A1E), Hex(0xFFC43A)));
    const Shape core = Drop(f, {66, 62}, {64, 100}, 15, -3, 3);
    canvas.Fill(core, Paint::Vertical(f.P(0, 62).y, f.P(0, 115).y, Hex(0xFFE27A), Hex(0xFFF8D8)));
    ShineAtop(canvas, body, f.P(40, 70), f.S(40), 0.18f);
}

void PaintWater(Canvas& canvas, const Frame& f) {
    const Shape body = Drop(f, {64, 6}, {64, 80}, 41, 5, 0);
    FillOutlined(canvas, body, Paint::Radial(f.P(50, 66), f.S(66), Hex(0x6FD3FF), Hex(0x1552C8)),
                 Hex(0x0A2260), f.S(3.5f));
    // Darker water at the bottom right, where the drop turns away from the light.
    ShadeAtop(canvas, body, f.P(52, 64), f.S(62), 0.35f);
    // A crescent of reflected light along the lower left.
    const Shape crescent = Circle(f, 64, 80, 33).Subtract(Circle(f, 71, 74, 33));
    // Two circles of radius 33, the second shifted by (7, -6), leave a sliver on the lower left,
    // at most about 9 units thick. Intersecting with the body keeps it inside the drop.
    canvas.Fill(crescent.Intersect(body), Hex(0xCFF2FF, 0.75f));
    // The highlight is tilted, so it is built as a polygon from rotated ellipse points, already in
    // canvas units.
    canvas.Fill(Shape::Polygon(EllipsePoints(f.P(48, 52), {f.S(6), f.S(13)}, 0.45f)),
                Hex(0xFFFFFF, 0.95f));
    canvas.Fill(Circle(f, 42, 72, 4), Hex(0xFFFFFF, 0.9f));
}

void PaintEarth(Canvas& canvas, const Frame& f) {
    // The fixed seed gives the same rock on each call. Outline and grit draw from this one
    // sequence, so an extra draw in the outline loop would also move and recolour the specks.
    Rng rng(0xEA27);
    // A hexagon whose edges are broken into jittered steps reads as rough stone.
    std::vector<Vec2> outline;
    // The unjittered corners are kept apart from the outline because the inner face and the facets
    // are built from them as well.
    std::vector<Vec2> corners;
    for (int i = 0; i < 6; ++i) {
        // Angles run clockwise from straight up, starting at 30 degrees, so the hexagon has a flat
        // top: corner 0 lies near (91, 19) and corner 5 near (37, 19).
        const float a = kPi / 3.0f * static_cast<float>(i) + kPi / 6.0f;
        corners.push_back(Vec2{64, 66} + Vec2{std::sin(a), -std::cos(a)} * 54.0f);
    }
    for (int i = 0; i < 6; ++i) {
        const Vec2 a = corners[static_cast<std::size_t>(i)];
        const Vec2 b = corners[static_cast<std::size_t>((i + 1) % 6)];
        // Points inwards from the middle of the edge, so positive offsets below chip the stone and
        // negative ones push it out.
        const Vec2 towardsCentre = (Vec2{64, 66} - (a + b) * 0.5f).Normalized();
        outline.push_back(a + towardsCentre * rng.Range(0.0f, 3.0f));
        for (int k = 1; k < 4; ++k) {
            // Steps sit at a quarter, half and three quarters of the edge. A jitter of 0.05 is
            // well under half their spacing, so the points stay in order and the edge cannot
            // double back.
            const float t = static_cast<float>(k) / 4.0f + rng.Range(-0.05f, 0.05f);
            outline.push_back(a + (b - a) * t + towardsCentre * rng.Range(-1.0f, 6.0f));
        }
    }
    const Shape rock = PolygonOf(f, outline);
    FillOutlined(canvas, rock, Hex(0x8A5A2E), Hex(0x24140A), f.S(3.5f));
    // Facets: an inner top face and one slanted face per edge, lit from the upper left.
    const Vec2 faceCentre{58, 58};
    std::vector<Vec2> face;
    for (int i = 0; i < 6; ++i) {
        // The inner face is the hexagon at half size with its centre moved up and to the left.
        // Point i belongs to corner i, which the facets rely on.
        face.push_back(faceCentre + (corners[static_cast<std::size_t>(i)] - Vec2{64, 66}) * 0.5f);
    }
    // Already of unit length, so its dot product with a unit normal lies between -1 and 1 and can
    // serve directly as a mixing amount.
    const Vec2 light = Vec2{-0.6f, -0.8f};
    for (int i = 0; i < 6; ++i) {
        const std::size_t j = static_cast<std::size_t>((i + 1) % 6);
        const std::size_t ii = static_cast<std::size_t>(i);
        const Vec2 mid = (corners[ii] + corners[j]) * 0.5f - Vec2{64, 66};
        const Vec2 normal = mid.Normalized();
        // The top edge has normal (0, -1) and gets 0.8, most of the way to the light brown; the
        // bottom edge gets -0.8 and goes as far towards the dark one.
        const float lit = normal.x * light.x + normal.y * light.y;
        const host::Color c = lit > 0.0f ? Mix(Hex(0x8A5A2E), Hex(0xB9834C), lit)
                                         : Mix(Hex(0x8A5A2E), Hex(0x4E2E14), -lit);
        // Outer corners are pushed 8 percent away from the centre, from 54 to about 58 units, so
        // the facet reaches past the jagged edge and the intersection trims it without leaving
        // gaps.
        const Shape facet =
            PolygonOf(f, {face[ii], face[j], corners[j] * 1.08f - Vec2{64, 66} * 0.08f,
                          corners[ii] * 1.08f - Vec2{64, 66} * 0.08f});
        canvas.Fill(facet.Intersect(rock), c, Blend::Atop);
    }
    const Shape top = PolygonOf(f, face);
    canvas.Fill(top, Paint::Radial(f.P(50, 46), f.S(34), Hex(0xC28E58), Hex(0x9A6838)),
                Blend::Atop);
    // Specks of darker and lighter grit.
    for (int i = 0; i < 46; ++i) {
        const float a = rng.Range(0.0f, 2.0f * kPi);
        // The square root spreads the specks evenly over the disc. A draw of 0.25 gives radius 22,
        // half of 44, which encloses a quarter of the area; without it they would crowd the
        // middle.
        const float r = std::sqrt(rng.Unit()) * 44.0f;
        const Vec2 p = Vec2{64, 66} + Vec2{std::cos(a), std::sin(a)} * r;
        const bool dark = rng.Unit() < 0.65f;
        canvas.Fill(Circle(f, p.x, p.y, rng.Range(1.2f, 2.8f)),
                    dark ? Hex(0x3A200C, 0.8f) : Hex(0xE0B47C, 0.8f), Blend::Atop);
    }
    // A crack running across one face.
    canvas.Fill(Shape::Polyline({f.P(84, 30), f.P(78, 44), f.P(84, 52), f.P(76, 66)}, f.S(2.5f)),
                Hex(0x2A160A, 0.85f), Blend::Atop);
}

void PaintDeath(Canvas& canvas, const Frame& f) {
    const Shape cranium = Circle(f, 64, 54, 45);
    const Shape cheeks = Ellipse(f, 64, 80, 39, 20);
    const Shape jaw = Shape::RoundedRect(f.P(40, 76), f.P(88, 118), f.S(12));
    const Shape skull = cranium.Union(cheeks).Union(jaw);
    FillOutlined(canvas, skull, Paint::Radial(f.P(50, 34), f.S(90), Hex(0x9A6BCF), Hex(0x3B1A63)),
                 Hex(0x12061F), f.S(3.5f));
    ShadeAtop(canvas, skull, f.P(54, 44), f.S(80), 0.35f);
    // Temples: hollows on either side that give the cranium its skull shape.
    canvas.Fill(Ellipse(f, 18, 76, 9, 14), Hex(0x12061F), Blend::Erase);
    // Erase uses only the paint's alpha, so the colour given here does not show. It has to follow
    // the outlined skull, and on a shared canvas it also removes whatever was painted underneath.
    canvas.Fill(Ellipse(f, 110, 76, 9, 14), Hex(0x12061F), Blend::Erase);
    const host::Color hole = Hex(0x12061F);
    // The sockets mirror each other: both centres lie 19 units from the middle line at x = 64, and
    // the tilts differ only in sign.
    const Shape leftEye = Shape::Polygon(EllipsePoints(f.P(45, 62), {f.S(14), f.S(12)}, 0.35f));
    const Shape rightEye = Shape::Polygon(EllipsePoints(f.P(83, 62), {f.S(14), f.S(12)}, -0.35f));
    canvas.Fill(leftEye, hole);
    canvas.Fill(rightEye, hole);
    // A softness of 6 on a radius of 7 fades the glow from full at 4 units to nothing at 10. The
    // softness is scaled too, so the glow keeps its look at other sizes.
    canvas.Fill(Circle(f, 47, 63, 7), Hex(0xFF4FD8, 0.45f), Blend::Over, f.S(6));
    canvas.Fill(Circle(f, 81, 63, 7), Hex(0xFF4FD8, 0.45f), Blend::Over, f.S(6));
    // The small bright pupils come after the glow, which would otherwise tint them.
    canvas.Fill(Circle(f, 47, 63, 3.5f), Hex(0xFFB8F2));
    canvas.Fill(Circle(f, 81, 63, 3.5f), Hex(0xFFB8F2));
    canvas.Fill(PolygonOf(f, {{64, 74}, {70, 88}, {64, 86}, {58, 88}}), hole);
    // Teeth: a row of gaps across the jaw.
    canvas.Fill(Line(f, {46, 99}, {82, 99}, 3), hole);
    // The gaps fall at x = 49, 56.5, 64, 71.5 and 79, evenly spaced about the middle of the jaw.
    for (int i = 0; i < 5; ++i) {
        const float x = 49.0f + 7.5f * static_cast<float>(i);
        canvas.Fill(Line(f, {x, 93}, {x, 112}, 2.5f), hole);
    }
    canvas.Fill(Shape::Polyline({f.P(60, 12), f.P(64, 22), f.P(59, 30), f.P(63, 38)}, f.S(2.5f)),
                Hex(0x12061F, 0.8f), Blend::Atop);
    ShineAtop(canvas, cranium, f.P(44, 28), f.S(30), 0.35f);
}

void PaintShield(Canvas& canvas, const Frame& f) {
    // The points run clockwise from the top left. Each curve begins where the list so far ends,
    // the push of (110, 56) makes the straight right side, and closing the polygon from (18, 56)
    // makes the left one.
    std::vector<Vec2> outline{{18, 16}};
    AppendCurve(outline, {18, 16}, {64, 4}, {110, 16}, 12);
    outline.push_back({110, 56});
    AppendCurve(outline, {110, 56}, {106, 100}, {64, 122}, 16);
    AppendCurve(outline, {64, 122}, {22, 100}, {18, 56}, 16);
    const Shape shield = PolygonOf(f, outline);
    FillOutlined(canvas, shield,
                 Paint::Linear(f.P(24, 14), f.P(100, 118), Hex(0xE6ECF3), Hex(0x6C7888)),
                 Hex(0x2A2210), f.S(3.5f));
    // Steel field with a darker right half, as if bent around a central ridge.
    canvas.Fill(PolygonOf(f, {{64, 0}, {128, 0}, {128, 128}, {64, 128}}).Intersect(shield),
                Hex(0x1E2A3A, 0.22f), Blend::Atop);
    // Shrinking the shield before taking its outline moves the gold band inwards, so the dark
    // outline around the shield stays visible.
    const Shape rim = shield.Grow(-f.S(5)).Outline(f.S(8));
    canvas.Fill(rim.Intersect(shield),
                Paint::Linear(f.P(20, 10), f.P(100, 120), Hex(0xFFE08A), Hex(0xB07A22)),
                Blend::Atop);
    // Gold chevron emblem.
    const Shape chevron =
        PolygonOf(f, {{36, 48}, {64, 70}, {92, 48}, {92, 64}, {64, 88}, {36, 64}});
    FillOutlined(canvas, chevron,
                 Paint::Vertical(f.P(0, 48).y, f.P(0, 88).y, Hex(0xFFE59A), Hex(0xC88A26)),
                 Hex(0x5A3E10), f.S(2));
    for (const Vec2 rivet : {Vec2{30, 26}, Vec2{98, 26}, Vec2{64, 106}}) {
        canvas.Fill(Circle(f, rivet.x, rivet.y, 3.5f), Hex(0x7A5418));
        // The glint sits one unit up and to the left of the rivet, in keeping with the light on
        // the rest of the shield.
        canvas.Fill(Circle(f, rivet.x - 1, rivet.y - 1, 1.6f), Hex(0xFFF1C0));
    }
    ShineAtop(canvas, shield, f.P(40, 30), f.S(46), 0.35f);
}

void PaintShit(Canvas& canvas, const Frame& f) {
    const Shape bottom = Ellipse(f, 64, 102, 54, 19);
    const Shape middle = Ellipse(f, 62, 80, 42, 16);
    const Shape upper = Ellipse(f, 64, 60, 29, 13);
    const Shape tip = Drop(f, {80, 22}, {62, 48}, 14, -2, 6);
    // All tiers are joined for the body so that one outline surrounds the pile; the tiers stay
    // available as separate shapes for the grooves.
    const Shape pile = bottom.Union(middle).Union(upper).Union(tip);
    FillOutlined(canvas, pile, Paint::Radial(f.P(48, 48), f.S(90), Hex(0xA66A30), Hex(0x5A3212)),
                 Hex(0x221004), f.S(3.5f));
    // Grooves under each tier make the coil.
    const host::Color groove = Hex(0x2E1606, 0.85f);
    // The bottom tier is left out because it has no tier beneath it to be set off from.
    for (const Shape* tier : {&middle, &upper}) {
        // Bounds are in canvas units already, so the box below is built with Shape::Polygon and
        // its margin of 4 is in pixels. The margin leaves room for the part of the stroke that
        // lies outside the tier.
        const Rect& b = tier->Bounds();
        const float cy = (b.minY + b.maxY) * 0.5f;
        // Covers only the lower half of the tier. Without it the groove would circle the whole
        // ellipse and cut across the tier above.
        const Shape under = Shape::Polygon({{b.minX - 4, cy},
                                            {b.maxX + 4, cy},
                                            {b.maxX + 4, b.maxY + 4},
                                            {b.minX - 4, b.maxY + 4}});
        canvas.Fill(tier->Outline(f.S(3)).Intersect(under), groove, Blend::Atop);
    }
    // The tip is no ellipse, so its groove is limited by one placed around its base, which leaves
    // the upper point free of the line.
    canvas.Fill(tip.Outline(f.S(2.5f)).Intersect(Ellipse(f, 62, 56, 30, 10)), groove, Blend::Atop);
    // Glints on the upper left of every tier.
    const host::Color glint = Hex(0xE0A868, 0.85f);
    canvas.Fill(Shape::Polygon(EllipsePoints(f.P(34, 96), {f.S(10), f.S(4)}, -0.25f)), glint);
    canvas.Fill(Shape::Polygon(EllipsePoints(f.P(38, 74), {f.S(8), f.S(3.5f)}, -0.3f)), glint);
    canvas.Fill(Shape::Polygon(EllipsePoints(f.P(48, 55), {f.S(6), f.S(3)}, -0.4f)), glint);
    canvas.Fill(Circle(f, 66, 36, 3), glint);
}

void PaintEnergy(Canvas& canvas, const Frame& f) {
    // The translucent backing goes down first, so that the ring and bolt cover it and it shows
    // only in the gaps between them.
    canvas.Fill(Circle(f, 64, 64, 48), Hex(0x3A2A00, 0.35f));
    const Shape ring = Shape::Ring(f.P(64, 64), f.S(53), f.S(10));
    FillOutlined(canvas, ring,
                 Paint::Linear(f.P(20, 14), f.P(108, 114), Hex(0xFFE766), Hex(0xD08A00)),
                 Hex(0x3A2600), f.S(3));
    const Shape bolt =
        PolygonOf(f, {{70, 12}, {94, 12}, {76, 50}, {96, 50}, {46, 118}, {58, 72}, {36, 72}});
    // Painted after the ring, so that the bolt and its dark outline cross over the ring at both
    // ends.
    FillOutlined(canvas, bolt,
                 Paint::Vertical(f.P(0, 12).y, f.P(0, 118).y, Hex(0xFFFBC8), Hex(0xFFC21A)),
                 Hex(0x4A3000), f.S(3.5f));
    // The highlight follows the bolt's inner bend; Atop keeps it from adding anything outside what
    // is already painted.
    canvas.Fill(Shape::Polyline({f.P(80, 18), f.P(66, 54), f.P(84, 54)}, f.S(3)),
                Hex(0xFFFFFF, 0.85f), Blend::Atop);
}

void PaintIce(Canvas& canvas, const Frame& f) {
    const Vec2 c{64, 64};
    // Hub, arms and twigs are gathered into one shape, 31 parts in all, so that the outline and
    // gradient treat the flake as a single piece.
    Shape flake = Circle(f, c.x, c.y, 14);
    std::vector<std::pair<Vec2, Vec2>> spines;
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 3.0f * static_cast<float>(k);
        const Vec2 dir{std::sin(a), -std::cos(a)};
        // At right angles to the arm; for the first arm, which points straight up, it is (1, 0).
        const Vec2 side{-dir.y, dir.x};
        const Vec2 tip = c + dir * 52.0f;
        flake = flake.Union(Line(f, c, tip, 10));
        // The spine starts 6 units out, so six translucent lines do not pile up in the middle, and
        // the hexagon painted last hides their inner ends.
        spines.emplace_back(c + dir * 6.0f, tip);
        for (const float at : {26.0f, 40.0f}) {
            const float len = at < 30.0f ? 17.0f : 10.0f;
            const Vec2 base = c + dir * at;
            for (const float s : {-1.0f, 1.0f}) {
                // The factors 0.75 and 0.66 make a vector of nearly unit length, so len is close
                // to the real twig length. On the upward arm, the twig at 26 with s = 1 runs from
                // (64, 38) to about (75.2, 25.3).
                const Vec2 end = base + (dir * 0.75f + side * s * 0.66f) * len;
                flake = flake.Union(Line(f, base, end, 7));
                spines.emplace_back(base, end);
            }
        }
    }
    FillOutlined(canvas, flake, Paint::Radial(f.P(56, 52), f.S(64), Hex(0xEFFFFF), Hex(0x7CCFEA)),
                 Hex(0x123E58), f.S(3.5f));
    // Runs after the whole flake is filled; spines drawn inside the loop above would be covered by
    // that fill.
    for (const auto& [a, b] : spines) {
        canvas.Fill(Line(f, a, b, 2.2f), Hex(0xFFFFFF, 0.8f), Blend::Atop);
    }
    // Centre and radius are passed in canvas units, so the result goes to Shape::Polygon and not
    // to PolygonOf.
    const std::vector<Vec2> hexagon = PolarPoints(f.P(c.x, c.y), 6, [&f](float) { return f.S(9); });
    canvas.Fill(Shape::Polygon(hexagon), Hex(0x9FE6F8));
    canvas.Fill(Shape::Polygon(hexagon).Outline(f.S(2)), Hex(0xFFFFFF, 0.9f));
}

void PaintIceWall(Canvas& canvas, const Frame& f) {
    // A frozen wall: the loose flake locked deep inside a faceted slab of clear ice, with a
    // frost rim. Square and solid where the loose element is open and star-shaped, so that a
    // wall, which nothing can take, never reads as an element to grab.
    const std::vector<Vec2> slab{{18, 8},   {98, 4},   {124, 30}, {122, 102},
                                 {92, 124}, {14, 120}, {4, 88},   {6, 34}};
    const Shape block = PolygonOf(f, slab);
    FillOutlined(canvas, block,
                 Paint::Linear(f.P(18, 4), f.P(110, 124), Hex(0xF2FDFF), Hex(0x4E9FCB)),
                 Hex(0x0C2F48), f.S(4.5f));
    // A frame inside the frame: the flake's centre at 64 lands at 26 + 64 * 0.6 = 64.4 on the
    // slab's grid, so it stays centred wherever the wall is placed.
    PaintIce(canvas, Frame{f.P(26, 26), f.scale * 0.6f});
    // Ice over the flake clouds it; only the block's own facets stay crisp.
    canvas.Fill(block, Hex(0xCFEFFF, 0.5f), Blend::Atop);
    // Six lines run inwards from slab corners and the last two join inner ends across the top and
    // bottom. The corner values repeat those in slab, so the two lists must be changed together.
    const std::pair<Vec2, Vec2> facets[] = {
        {{18, 8}, {40, 34}},   {{98, 4}, {86, 32}}, {{124, 30}, {96, 40}}, {{122, 102}, {94, 92}},
        {{14, 120}, {36, 96}}, {{6, 34}, {34, 44}}, {{40, 34}, {86, 32}},  {{36, 96}, {94, 92}}};
    for (const auto& [a, b] : facets) {
        canvas.Fill(Line(f, a, b, 2.5f), Hex(0xFFFFFF, 0.75f), Blend::Atop);
    }
    // Frost along the top edge and a glint: the slab is cold and hard.
    canvas.Fill(Line(f, {20, 12}, {96, 8}, 7), Hex(0xFFFFFF, 0.85f), Blend::Atop);
    canvas.Fill(Line(f, {24, 30}, {30, 70}, 5), Hex(0xFFFFFF, 0.6f), Blend::Atop);
}

void PaintAir(Canvas& canvas, const Frame& f) {
    // A spiral that thickens as it unwinds and runs out into a gust to the right.
    std::vector<Vec2> centres;
    std::vector<float> widths;
    const Vec2 c{58, 60};
    const float turns = 1.8f;
    const int steps = 90;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Runs from 0 to 1.8 full turns while the radius grows from 5 to 44, which leaves the end
        // at about (99.8, 73.6), to the right of the centre.
        const float a = t * turns * 2.0f * kPi;
        const float r = 5.0f + 39.0f * t;
        centres.push_back(c + Vec2{-std::sin(a), std::cos(a)} * r);
        widths.push_back(5.0f + 8.0f * t);
    }
    // The gust: continue from the spiral's end along the bottom to the right edge.
    const Vec2 end = centres.back();
    // Starts at 1 because step 0 would repeat the spiral's last point. The width picks up at 13,
    // where the spiral stops, and narrows to 7, so the band has no visible joint.
    for (int i = 1; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        centres.push_back({end.x + (118.0f - end.x) * t, end.y + 4.0f * t * t});
        widths.push_back(13.0f - 6.0f * t);
    }
    // From here on all values are in canvas units, and widths are halved because the distance is
    // measured from the centre line.
    std::vector<Vec2> pts;
    std::vector<float> halfWidths;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        pts.push_back(f.P(centres[i].x, centres[i].y));
        halfWidths.push_back(f.S(widths[i]) * 0.5f);
    }
    // Fill visits only pixels in or near these bounds, so the design square has to hold the entire
    // band; the gust's tip ends at about x = 121.5.
    Rect bounds{f.P(0, 0).x, f.P(0, 0).y, f.P(128, 128).x, f.P(128, 128).y};
    // Each segment's box with its wider end's half width, and runs of eight segments with the
    // box around theirs: no point of the band along a segment is nearer than its box less that
    // half width, so a segment or a run whose box is clearly farther than the best distance so
    // far cannot change the minimum and is skipped (the slack outweighs rounding). The
    // distances are the same as testing every segment, found much sooner.
    struct Reach {
        Rect box;
        float halfWidth = 0.0f;
    };
    // Squared distance from a point to the box, 0 inside it. For a box from x = 10 to 20 and a
    // point at x = 25, dx is 5.
    const auto boxDistance2 = [](const Rect& box, Vec2 p) {
        const float dx = std::max({box.minX - p.x, 0.0f, p.x - box.maxX});
        const float dy = std::max({box.minY - p.y, 0.0f, p.y - box.maxY});
        return dx * dx + dy * dy;
    };
    // With best 3 and half width 4, a box must be more than about 7 away to be skipped. Inside the
    // band best is negative: at -6 the same segment could reach -4 at most, so the negative bound
    // skips it outright, whereas squaring would lose the sign.
    const auto farther = [](float distance2, float halfWidth, float best) {
        const float bound = best + halfWidth + 0.01f;
        return bound < 0.0f || distance2 * 0.999f > bound * bound;
    };
    constexpr std::size_t kRun = 8;
    std::vector<Reach> segments;
    std::vector<Reach> runs;
    // Segment i joins points i - 1 and i and is stored at segments[i - 1]. The search below
    // depends on this shift by one.
    for (std::size_t i = 1; i < pts.size(); ++i) {
        const Vec2 a = pts[i - 1];
        const Vec2 b = pts[i];
        const Reach r{
            {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)},
            std::max(halfWidths[i - 1], halfWidths[i])};
        // New runs open at segments 1, 9, 17 and so on. The 102 segments make 13 runs, the last
        // holding only six.
        if ((i - 1) % kRun == 0) {
            runs.push_back(r);
        }
        // The reference is used before the next push_back on runs, which may move the elements.
        Reach& run = runs.back();
        run.box = {std::min(run.box.minX, r.box.minX), std::min(run.box.minY, r.box.minY),
                   std::max(run.box.maxX, r.box.maxX), std::max(run.box.maxY, r.box.maxY)};
        run.halfWidth = std::max(run.halfWidth, r.halfWidth);
        segments.push_back(r);
    }
    // The segment nearest to the previous point starts the search: neighbouring pixels share
    // it, so most of the others are skipped at once.
    const Shape swirl(
        [pts, halfWidths, segments, runs, boxDistance2, farther,
         start = std::size_t{1}](Vec2 p) mutable {
            // Signed distance to one tapering segment: the point is projected onto it, held
            // between its ends, and the half width there is taken off. Halfway between half widths
            // 4 and 6 the band is 5, so a point 8 away gets 3. A segment without length uses its
            // first point, which avoids a division by zero.
            const auto along = [&](std::size_t i) {
                const Vec2 ab = pts[i] - pts[i - 1];
                const Vec2 ap = p - pts[i - 1];
                const float len2 = ab.SqrMagnitude();
                const float t =
                    len2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
                const float w = halfWidths[i - 1] + (halfWidths[i] - halfWidths[i - 1]) * t;
                return (ap - ab * t).Magnitude() - w;
            };
            // The remembered start changes only how soon segments are skipped, not the distance
            // found. It is state kept between calls, so calls on one copy of this function must
            // not overlap on several threads.
            float best = along(start);
            std::size_t nearest = start;
            for (std::size_t run = 0; run < runs.size(); ++run) {
                if (farther(boxDistance2(runs[run].box, p), runs[run].halfWidth, best)) {
                    continue;
                }
                // Run n covers segments 8n + 1 to 8n + 8. The limit by the point count cuts the
                // last run short, at segment 102 instead of 104.
                const std::size_t end = std::min(pts.size(), (run + 1) * kRun + 1);
                for (std::size_t i = run * kRun + 1; i < end; ++i) {
                    const Reach& r = segments[i - 1];
                    // The start segment was measured before the loop. The others are tested again
                    // one by one, because best may have shrunk since the run was accepted.
                    if (i == start || farther(boxDistance2(r.box, p), r.halfWidth, best)) {
                        continue;
                    }
                    const float d = along(i);
                    if (d < best) {
                        best = d;
                        nearest = i;
                    }
                }
            }
            // Always a valid segment number, since nearest starts from the old value and otherwise
            // takes only indices from the loop.
            start = nearest;
            return best;
        },
        bounds);
    const Shape streakTop = Shape::Polyline({f.P(62, 14), f.P(88, 12), f.P(112, 18)}, f.S(6));
    const Shape streakMid = Shape::Polyline({f.P(96, 46), f.P(110, 52), f.P(116, 64)}, f.S(5));
    // The loose streaks join the swirl before filling, so they share its gradient and outline.
    const Shape air = swirl.Union(streakTop).Union(streakMid);
    FillOutlined(canvas, air, Paint::Radial(f.P(50, 44), f.S(80), Hex(0xFFFFFF), Hex(0xA9B6C4)),
                 Hex(0x3A4656), f.S(3.5f));
    ShadeAtop(canvas, air, f.P(58, 50), f.S(70), 0.25f);
}

// Like the functions that follow, takes no arguments and starts from an empty canvas, so a result
// does not depend on earlier calls.
Image DrawElementFire() {
    return DrawAlone(PaintFire);
}
Image DrawElementWater() {
    return DrawAlone(PaintWater);
}
Image DrawElementEarth() {
    return DrawAlone(PaintEarth);
}
Image DrawElementDeath() {
    return DrawAlone(PaintDeath);
}
Image DrawElementShield() {
    return DrawAlone(PaintShield);
}
Image DrawElementShit() {
    return DrawAlone(PaintShit);
}
Image DrawElementEnergy() {
    return DrawAlone(PaintEnergy);
}
Image DrawElementIce() {
    return DrawAlone(PaintIce);
}
Image DrawElementAir() {
    return DrawAlone(PaintAir);
}
Image DrawIceWall() {
    return DrawAlone(PaintIceWall);
}

Image DrawElementGlow() {
    Canvas canvas(kElementSize, kElementSize);
    const Vec2 c{64.0f, 64.0f};
    canvas.FillAll(Paint::Shader([c](Vec2 p) {
        // Reaches 1 at 62 pixels from the centre, two short of the nearest canvas edges, so the
        // glow fades out before it could be cut off; the corners are held at 1 and stay empty.
        const float t = std::min((p - c).Magnitude() / 62.0f, 1.0f);
        const float falloff = (1.0f - t) * (1.0f - t);
        // Alpha is the average of a smooth S-shaped curve and a plain square falloff: 1 at the
        // centre, 0.25 + 0.125 = 0.375 halfway out, and 0 at the rim.
        return Hex(0xFFFFFF, falloff * (3.0f - 2.0f * (1.0f - t)) * 0.5f + falloff * 0.5f);
    }));
    return canvas.ToImage();
}

}  // namespace assets
