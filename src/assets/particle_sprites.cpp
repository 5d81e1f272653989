/*
 * Draws the particle sprites, each on its own 32 by 32 canvas. Shapes are built from circles,
 * lines and polygons, then filled from back to front, so glows and outlines must come before the
 * bodies and highlights that lie over them. Coordinates are pixels with y pointing down.
 */
#include "assets/particle_sprites.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/canvas.hpp"
#include "assets/color.hpp"
#include "assets/sprite_kit.hpp"

namespace assets {

namespace {

using host::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// The middle of a 32 by 32 canvas; it has to move if the canvas size changes.
constexpr Vec2 kCentre{16, 16};

Image Finish(const Canvas& canvas) {
    return canvas.ToImage();
}

}  // namespace

Image DrawParticleSpark() {
    Canvas canvas(32, 32);
    canvas.Fill(Shape::Circle(kCentre, 10), Hex(0xFFFFFF, 0.35f), Blend::Over, 10.0f);
    const std::vector<Vec2> star = PolarPoints(kCentre, 8, [](float a) {
        // Counts eighths of a turn; rounding absorbs float error in the angle. Even counts get the
        // long radius and odd ones the short, which makes a four-pointed star.
        const int k = static_cast<int>(std::lround(a / (kPi / 4.0f)));
        return k % 2 == 0 ? 15.0f : 3.5f;
    });
    canvas.Fill(Shape::Polygon(star), Hex(0xFFFFFF));
    canvas.Fill(Shape::Circle(kCentre, 3), Hex(0xFFFFFF));
    return Finish(canvas);
}

Image DrawParticleSmoke() {
    Canvas canvas(32, 32);
    // The discs are joined before filling because the paint is translucent: filled one by one,
    // they would show denser patches where they overlap.
    const Shape puff = Shape::Circle({13, 17}, 9)
                           .Union(Shape::Circle({20, 14}, 8))
                           .Union(Shape::Circle({18, 21}, 7))
                           .Union(Shape::Circle({10, 12}, 5));
    canvas.Fill(puff, Paint::Radial({12, 11}, 20, Hex(0xFFFFFF, 0.9f), Hex(0xB8B8C0, 0.6f)),
                Blend::Over, 4.0f);
    return Finish(canvas);
}

Image DrawParticleSnow() {
    Canvas canvas(32, 32);
    Shape flake = Shape::Circle(kCentre, 2.5f);
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 3.0f * static_cast<float>(k);
        // Angle 0 points up. For k = 0 the arm runs to (16, 3), and its two barbs leave (16, 8)
        // for (19.5, 4.5) and (12.5, 4.5).
        const Vec2 dir{std::sin(a), -std::cos(a)};
        const Vec2 side{-dir.y, dir.x};
        flake = flake.Union(Shape::Line(kCentre, kCentre + dir * 13.0f, 2.2f));
        const Vec2 base = kCentre + dir * 8.0f;
        flake = flake.Union(Shape::Line(base, base + (dir + side) * 3.5f, 1.8f));
        flake = flake.Union(Shape::Line(base, base + (dir - side) * 3.5f, 1.8f));
    }
    // The grown flake goes down first, leaving a pale blue rim around the white one.
    canvas.Fill(flake.Grow(1.2f), Hex(0x9ACCE8, 0.6f));
    canvas.Fill(flake, Hex(0xFFFFFF));
    return Finish(canvas);
}

Image DrawParticleShard() {
    Canvas canvas(32, 32);
    const Shape shard = Shape::Polygon({{14, 2}, {22, 12}, {19, 30}, {9, 20}});
    FillOutlined(canvas, shard, Paint::Linear({10, 4}, {22, 28}, Hex(0xFFFFFF), Hex(0xA8E4FA)),
                 Hex(0x2A6A90), 1.5f);
    // Atop confines the highlight to pixels the shard already covers.
    canvas.Fill(Shape::Line({14, 5}, {12, 19}, 1.5f), Hex(0xFFFFFF, 0.9f), Blend::Atop);
    return Finish(canvas);
}

Image DrawParticleWood() {
    Canvas canvas(32, 32);
    const Shape splinter =
        Shape::Polygon({{3, 20}, {12, 13}, {29, 8}, {22, 15}, {27, 17}, {6, 24}});
    FillOutlined(canvas, splinter, Paint::Linear({4, 12}, {28, 24}, Hex(0xD8A468), Hex(0x8A5424)),
                 Hex(0x3A1E08), 1.5f);
    canvas.Fill(Shape::Line({8, 19}, {24, 13}, 1.0f), Hex(0x5A3412, 0.8f), Blend::Atop);
    return Finish(canvas);
}

Image DrawParticleWind() {
    Canvas canvas(32, 32);
    std::vector<Vec2> arc;
    // Counting to 16 inclusive gives 17 points, so `t` reaches both 0 and 1. The angle sweeps from
    // 1.1π to 2.3π over the top while the radius shrinks from 11 to 7, curling the stroke inwards.
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        const float a = kPi * (1.1f + 1.2f * t);
        arc.push_back(Vec2{18, 20} + Vec2{std::cos(a), std::sin(a)} * (11.0f - 4.0f * t));
    }
    canvas.Fill(Shape::Polyline(arc, 3.5f), Hex(0xFFFFFF, 0.95f), Blend::Over, 1.5f);
    canvas.Fill(Shape::Polyline({{4, 26}, {16, 27}, {28, 25}}, 2.5f), Hex(0xFFFFFF, 0.7f));
    return Finish(canvas);
}

Image DrawParticleMuck() {
    Canvas canvas(32, 32);
    const std::vector<Vec2> blob = PolarPoints(kCentre, 24, [](float a) {
        // Whole multiples of the angle make the outline close smoothly after a full turn. The
        // radius stays within 9 ± 4, so the blob keeps inside the canvas.
        return 9.0f + 2.5f * std::sin(a * 3.0f) + 1.5f * std::cos(a * 5.0f + 1.0f);
    });
    FillOutlined(canvas, Shape::Polygon(blob),
                 Paint::Radial({12, 12}, 16, Hex(0xA8743A), Hex(0x5A3212)), Hex(0x24120A), 1.5f);
    canvas.Fill(Shape::Circle({27, 7}, 2.5f), Hex(0x6A3E18));
    canvas.Fill(Shape::Circle({5, 27}, 2.0f), Hex(0x6A3E18));
    canvas.Fill(Shape::Circle({12, 12}, 2.0f), Hex(0xE0B07A, 0.8f));
    return Finish(canvas);
}

Image DrawParticleBolt() {
    Canvas canvas(32, 32);
    const Shape bolt =
        Shape::Polygon({{18, 1}, {26, 1}, {19, 12}, {25, 12}, {9, 31}, {13, 17}, {7, 17}});
    canvas.Fill(bolt.Grow(2), Hex(0xFFF4A0, 0.5f), Blend::Over, 3.0f);
    canvas.Fill(bolt, Hex(0xFFFFFF));
    return Finish(canvas);
}

Image DrawParticleDot() {
    Canvas canvas(32, 32);
    canvas.FillAll(Paint::Shader([](Vec2 p) {
        // Without the cap the squared falloff below would rise again past 15.5 pixels and light up
        // the corners.
        const float t = std::min((p - kCentre).Magnitude() / 15.5f, 1.0f);
        // Alpha falls from 1 at the centre through 0.5625 at half the radius to 0, levelling off
        // there so that no rim shows.
        return Hex(0xFFFFFF, (1.0f - t * t) * (1.0f - t * t));
    }));
    return Finish(canvas);
}

}  // namespace assets
