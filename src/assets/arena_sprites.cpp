#include "assets/arena_sprites.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/canvas.hpp"
#include "assets/color.hpp"
#include "assets/noise.hpp"
#include "assets/rng.hpp"
#include "assets/sprite_kit.hpp"

namespace assets {

namespace {

using host::Color;
using host::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

float Smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

Image DrawGlowingOrb(Color core, Color deep) {
    Canvas canvas(96, 96);
    const Vec2 c{48, 48};
    canvas.FillAll(Paint::Shader([c, core](Vec2 p) {
        const float t = std::min((p - c).Magnitude() / 47.0f, 1.0f);
        return WithAlpha(core, (1.0f - t) * (1.0f - t) * 0.7f);
    }));
    FillOutlined(canvas, Shape::Circle(c, 24),
                 Paint::Radial({40, 40}, 34, Mix(core, Hex(0xFFFFFF), 0.7f), deep),
                 Shade(deep, 0.4f), 2.5f);
    canvas.Fill(Shape::Ellipse({40, 38}, {9, 6}), Hex(0xFFFFFF, 0.9f));
    return canvas.ToImage();
}

// std::fmod(v, period) for v >= 0 and a period of whole pixels, without its library call per
// pixel: the quotient may be off by one where v / period rounds to a whole number, which the
// two corrections mend, and every subtraction here is exact, so the float is fmod's.
float Remainder(float v, float period) {
    float r = v - period * static_cast<float>(static_cast<int>(v / period));
    if (r < 0.0f) {
        r += period;
    } else if (r >= period) {
        r -= period;
    }
    return r;
}

}  // namespace

// The brew and the bars on the belly tell the players' cauldrons apart by colour and by mark.
Image DrawCauldron(Color brew, Color brewDeep, int marks) {
    Canvas canvas(256, 256);
    canvas.Fill(Shape::Ellipse({128, 238}, {96, 13}), Hex(0x000000, 0.4f), Blend::Over, 8.0f);
    const host::Color iron = Hex(0x0B0B10);
    for (const float x : {68.0f, 128.0f, 188.0f}) {
        FillOutlined(canvas, Shape::RoundedRect({x - 11, 196}, {x + 11, 238}, 6),
                     Paint::Vertical(196, 238, Hex(0x3A3E48), Hex(0x16181E)), iron, 3.5f);
    }
    // Handles on both sides.
    for (const float x : {26.0f, 230.0f}) {
        canvas.Fill(Shape::Ring({x, 122}, 20, 12).Grow(3.5f), iron);
        canvas.Fill(Shape::Ring({x, 122}, 20, 12), Hex(0x464B56));
    }
    const Shape belly = Shape::Ellipse({128, 146}, {102, 80});
    const Paint ironPaint = Paint::Radial({92, 112}, 170, Hex(0x6A707C), Hex(0x15171C));
    FillOutlined(canvas, belly, ironPaint, iron, 4.0f);
    ShineAtop(canvas, belly, {86, 120}, 60, 0.25f);
    // Rivet band around the belly.
    canvas.Fill(Shape::Ellipse({128, 110}, {100, 26}).Outline(5).Intersect(belly), Hex(0x22252C),
                Blend::Atop);
    for (int i = 0; i < 9; ++i) {
        const float a = kPi * (0.12f + 0.76f * static_cast<float>(i) / 8.0f);
        const Vec2 p{128.0f - std::cos(a) * 98.0f, 110.0f + std::sin(a) * 25.0f};
        canvas.Fill(Shape::Circle(p, 3.5f), Hex(0x8A909C), Blend::Atop);
    }
    // Emblem: a glowing disc in the brew's colour with one or two bars (I or II).
    const Vec2 e{128, 170};
    canvas.Fill(Shape::Circle(e, 30).Grow(4), iron);
    canvas.Fill(Shape::Circle(e, 30),
                Paint::Radial({120, 160}, 40, Mix(brew, Hex(0xFFFFFF), 0.3f), brewDeep));
    for (int i = 0; i < marks; ++i) {
        const float x = marks == 1 ? 128.0f : 117.0f + 22.0f * static_cast<float>(i);
        FillOutlined(canvas, Shape::RoundedRect({x - 5, 152}, {x + 5, 188}, 2), Hex(0xFFFFFF), iron,
                     2.5f);
    }
    // The rim and the brew inside it.
    const Shape rim = Shape::RoundedRect({18, 60}, {238, 90}, 15);
    FillOutlined(canvas, rim, Paint::Vertical(60, 90, Hex(0x7C828E), Hex(0x2A2D35)), iron, 4.0f);
    const Shape brewTop = Shape::Ellipse({128, 70}, {98, 13});
    canvas.Fill(brewTop, Paint::Radial({128, 70}, 100, Mix(brew, Hex(0xFFFFFF), 0.35f), brewDeep));
    // Bubbles breaking the surface and a glow rising from it.
    canvas.Fill(Shape::Ellipse({128, 52}, {110, 46}), WithAlpha(brew, 0.22f), Blend::Over, 40.0f);
    for (const auto& [c, r] : std::vector<std::pair<Vec2, float>>{
             {{84, 58}, 12}, {{140, 46}, 17}, {{184, 60}, 9}, {{112, 34}, 6}, {{166, 26}, 5}}) {
        FillOutlined(canvas, Shape::Circle(c, r),
                     Paint::Radial(c - Vec2{r * 0.4f, r * 0.4f}, r * 1.4f,
                                   Mix(brew, Hex(0xFFFFFF), 0.55f), brew),
                     Shade(brewDeep, 0.6f), 2.5f);
        canvas.Fill(Shape::Circle(c - Vec2{r * 0.35f, r * 0.35f}, r * 0.28f), Hex(0xFFFFFF, 0.85f));
    }
    return canvas.ToImage();
}

Image DrawCauldronP1() {
    return DrawCauldron(Hex(0x3CC2FF), Hex(0x0C3C9A), 1);
}

Image DrawCauldronP2() {
    return DrawCauldron(Hex(0xFF5A36), Hex(0x8A1008), 2);
}

Image DrawBarrier() {
    Canvas canvas(64, 256);
    const Color dark = Hex(0x2A1606);
    Shape planks = Shape::Polygon({{2, 22}, {11, 6}, {20, 22}, {20, 250}, {2, 250}});
    for (const float x : {22.0f, 42.0f}) {
        planks = planks.Union(Shape::Polygon(
            {{x, 22}, {x + 9, 4 + (x - 22) * 0.1f}, {x + 18, 22}, {x + 18, 250}, {x, 250}}));
    }
    canvas.Fill(planks.Grow(2), dark);
    canvas.Fill(planks, Paint::Shader([](Vec2 p) {
                    // Grain runs along the planks: stretched noise, darker in the grooves.
                    const float grain = FractalNoise({p.x * 0.35f, p.y * 0.03f}, 3, 77);
                    const float plank = std::fmod(p.x + 1.0f, 20.0f) / 20.0f;
                    const Color wood = Mix(Hex(0x7A4A22), Hex(0xC08A50), grain);
                    return Shade(wood, 0.8f + 0.35f * std::sin(plank * kPi));
                }));
    for (const float x : {20.5f, 41.5f}) {
        canvas.Fill(Shape::Line({x, 20}, {x, 250}, 2), dark, Blend::Atop);
    }
    for (const float y : {62.0f, 196.0f}) {
        const Shape band = Shape::RoundedRect({0, y - 9}, {64, y + 9}, 3);
        FillOutlined(canvas, band, Paint::Vertical(y - 9, y + 9, Hex(0xA0A6B0), Hex(0x3C4048)),
                     Hex(0x14161A), 2);
        for (const float x : {11.0f, 32.0f, 53.0f}) {
            canvas.Fill(Shape::Circle({x, y}, 3), Hex(0x24262C));
            canvas.Fill(Shape::Circle({x - 0.8f, y - 0.8f}, 1.4f), Hex(0xE6EAF0));
        }
    }
    return canvas.ToImage();
}

Image DrawWall() {
    Canvas canvas(128, 128);
    const Shape block = Shape::RoundedRect({6, 6}, {122, 122}, 16);
    FillOutlined(canvas, block, Paint::Linear({10, 10}, {118, 118}, Hex(0xE4FBFF), Hex(0x4AA6DA)),
                 Hex(0x0E3A5A), 4);
    // Frosted inner bevel and light streaks across the face.
    canvas.Fill(block.Grow(-8).Outline(5), Hex(0xFFFFFF, 0.35f), Blend::Atop, 4.0f);
    for (const auto& [a, b] : std::vector<std::pair<Vec2, Vec2>>{
             {{24, 58}, {58, 24}}, {{30, 80}, {80, 30}}, {{70, 106}, {106, 70}}}) {
        canvas.Fill(Shape::Line(a, b, 6), Hex(0xFFFFFF, 0.45f), Blend::Atop, 2.0f);
    }
    // Cracks.
    const Color crack = Hex(0x0E4A70, 0.75f);
    canvas.Fill(
        Shape::Polyline({{64, 8}, {58, 34}, {72, 52}, {62, 78}, {78, 100}, {74, 120}}, 2.2f), crack,
        Blend::Atop);
    canvas.Fill(Shape::Polyline({{72, 52}, {96, 58}, {120, 50}}, 1.8f), crack, Blend::Atop);
    canvas.Fill(Shape::Polyline({{62, 78}, {36, 86}, {10, 82}}, 1.8f), crack, Blend::Atop);
    ShineAtop(canvas, block, {34, 30}, 50, 0.4f);
    Image image = canvas.ToImage();
    image.border = 30;
    return image;
}

Image DrawArenaFloor() {
    constexpr int kW = 640;
    constexpr int kH = 360;
    Canvas canvas(kW, kH);
    const Color dark = Hex(0x2E2A3E);
    const Color light = Hex(0x3E3852);
    const Color mortar = Hex(0x14121C);
    const Color rune = Hex(0x8C6CE0);
    canvas.FillAll(Paint::Shader([noise = FractalNoiseField(4, 11), dark, light, mortar,
                                  rune](Vec2 p) mutable {
        // Staggered flagstones: rows of 60 pixels, stones of 90, every other row shifted.
        const float rowH = 60.0f;
        const float stoneW = 90.0f;
        const int row = static_cast<int>(std::floor(p.y / rowH));
        const float shift = (row % 2 == 0) ? 0.0f : stoneW * 0.5f;
        const int col = static_cast<int>(std::floor((p.x + shift) / stoneW));
        const float lx = Remainder(p.x + shift, stoneW);
        const float ly = Remainder(p.y, rowH);
        const float edge = std::min(std::min(lx, stoneW - lx), std::min(ly, rowH - ly));
        const float tint = static_cast<float>(HashPoint(col, row, 5) & 0xFF) / 255.0f;
        const float grit = noise.At(p * 0.06f);
        Color stone = Mix(dark, light, tint * 0.7f + grit * 0.5f);
        // Bevel: stones lighter on their upper left, mortar dark between them.
        stone = Shade(stone, 1.0f + 0.12f * Smoothstep(6.0f, 0.0f, lx) +
                                 0.12f * Smoothstep(6.0f, 0.0f, ly) -
                                 0.18f * Smoothstep(6.0f, 0.0f, stoneW - lx));
        Color c = Mix(mortar, stone, Smoothstep(1.0f, 3.0f, edge));
        // A faint rune circle at the centre line marks the middle of the arena.
        const float d = (p - Vec2{kW * 0.5f, kH * 0.5f}).Magnitude();
        const float ring = std::max(Smoothstep(3.0f, 0.0f, std::abs(d - 70.0f)),
                                    Smoothstep(2.0f, 0.0f, std::abs(d - 84.0f)));
        const float line =
            Smoothstep(2.5f, 0.0f, std::abs(p.x - kW * 0.5f)) * Smoothstep(84.0f, 96.0f, d);
        c = Mix(c, rune, std::max(ring, line) * 0.35f);
        // Vignette towards the edges.
        const float vx = (p.x / kW - 0.5f) * 2.0f;
        const float vy = (p.y / kH - 0.5f) * 2.0f;
        const float vignette = 1.0f - 0.45f * Smoothstep(0.4f, 1.4f, std::sqrt(vx * vx + vy * vy));
        return Shade(c, vignette);
    }));
    return canvas.ToImage();
}

Image DrawBubble() {
    Canvas canvas(64, 64);
    const Vec2 c{32, 32};
    canvas.Fill(Shape::Circle(c, 28),
                Paint::Radial({26, 26}, 34, Hex(0xBFF4FF, 0.08f), Hex(0x7FD8FF, 0.35f)));
    canvas.Fill(Shape::Ring(c, 27, 3), Hex(0xE8FCFF, 0.8f));
    canvas.Fill(Shape::Ring(c, 24, 2).Intersect(Shape::Circle({46, 46}, 16)), Hex(0xFFB8F8, 0.45f));
    canvas.Fill(Shape::Polygon(EllipsePoints({22, 20}, {8, 4.5f}, -0.7f)), Hex(0xFFFFFF, 0.9f));
    canvas.Fill(Shape::Circle({16, 30}, 2.2f), Hex(0xFFFFFF, 0.8f));
    return canvas.ToImage();
}

Image DrawHealth(int lost) {
    lost = std::clamp(lost, 0, kHealthStages);
    const float remaining =
        static_cast<float>(kHealthStages - lost) / static_cast<float>(kHealthStages);
    Canvas canvas(192, 192);
    // A heart-shaped glass whose red brew sinks one tenth with every hit.
    // The heart is one polygon of the classic heart curve, so that its distances are exact and
    // the glass's inner edge (the outline grown inwards) has no seams.
    std::vector<Vec2> outline;
    for (int i = 0; i < 120; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / 120.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) -
                        2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
        outline.push_back({96.0f + 5.3f * x, 90.0f - 5.3f * y});
    }
    const Shape heart = Shape::Polygon(outline);
    // Levels run from the top of the lobes to just above the tip, so that the last tenth
    // still shows as a pool rather than a few pixels in the point.
    const float top = 36.0f;
    const float bottom = 160.0f;
    canvas.Fill(heart.Grow(5), Hex(0x000000, 0.45f), Blend::Over, 8.0f);
    FillOutlined(canvas, heart, Hex(0x2A1A34), Hex(0x0C0610), 5.0f);
    const Shape inside = heart.Grow(-7);
    if (remaining > 0.0f) {
        // A full glass is brimful: no surface line cuts its lobes.
        const float surface = remaining >= 1.0f ? 0.0f : bottom - (bottom - top) * remaining;
        const Shape level = Shape::Polygon({{0, surface}, {192, surface}, {192, 192}, {0, 192}});
        canvas.Fill(inside.Intersect(level),
                    Paint::Vertical(surface, bottom, Hex(0xFF4A5E), Hex(0xA00A24)));
        canvas.Fill(inside.Intersect(Shape::Line({0, surface + 1}, {192, surface + 1}, 2)),
                    Hex(0xFFB0B8, 0.9f));
    }
    // Marks at every tenth, so a glance reads how many hits are left.
    for (int i = 1; i < kHealthStages; ++i) {
        const float y = bottom - (bottom - top) * static_cast<float>(i) / kHealthStages;
        canvas.Fill(inside.Intersect(Shape::Line({150, y}, {192, y}, 2)), Hex(0xFFFFFF, 0.35f));
    }
    if (lost >= kHealthStages) {
        canvas.Fill(Shape::Polyline({{96, 40}, {84, 70}, {104, 94}, {88, 124}, {96, 160}}, 4),
                    Hex(0x0C0610), Blend::Atop);
    }
    canvas.Fill(Shape::Polygon(EllipsePoints({58, 62}, {16, 9}, -0.7f)), Hex(0xFFFFFF, 0.5f));
    canvas.Fill(Shape::Circle({44, 88}, 4), Hex(0xFFFFFF, 0.4f));
    return canvas.ToImage();
}

Image DrawBanner() {
    Canvas canvas(512, 128);
    const Shape plate = Shape::RoundedRect({4, 4}, {508, 124}, 28);
    canvas.Fill(plate.Grow(3), Hex(0x000000, 0.5f), Blend::Over, 6.0f);
    canvas.Fill(plate, Paint::Vertical(4, 124, Hex(0x4A2480), Hex(0x1A0A34)));
    canvas.Fill(plate.Grow(-3).Outline(6), Paint::Vertical(4, 124, Hex(0xFFE7A0), Hex(0xB07A22)));
    canvas.Fill(plate.Grow(-12).Outline(2), Hex(0xE8C070, 0.7f));
    // Gems in the corner flourishes; they sit inside the nine-slice border and stay round.
    for (const Vec2 g : {Vec2{26, 26}, Vec2{486, 26}, Vec2{26, 102}, Vec2{486, 102}}) {
        FillOutlined(canvas, Shape::Circle(g, 6),
                     Paint::Radial(g - Vec2{2, 2}, 8, Hex(0xFFB0F0), Hex(0xB0209A)), Hex(0x3A0830),
                     2);
    }
    Image image = canvas.ToImage();
    image.border = 40;
    return image;
}

Image DrawOrbP1() {
    return DrawGlowingOrb(Hex(0x5CCBFF), Hex(0x0C3C9A));
}

Image DrawOrbP2() {
    return DrawGlowingOrb(Hex(0xFF7A5A), Hex(0x8A1008));
}

}  // namespace assets
