/*
 * Draws the interface images: panel, buttons, slider, input field, shade, ring, logo and hint
 * hand. Each function paints a canvas of fixed size from back to front and returns it as an image,
 * so the order of the fills decides what covers what. Stretchable-looking plates also set a border
 * wide enough to hold their rounded corners. The buttons share DrawButton and differ just in a
 * ButtonLook, while the logo reuses the element and cauldron drawings.
 */
#include "assets/ui_sprites.hpp"

#include <algorithm>
#include <cmath>

#include "assets/arena_sprites.hpp"
#include "assets/canvas.hpp"
#include "assets/color.hpp"
#include "assets/element_sprites.hpp"
#include "assets/sprite_kit.hpp"

namespace assets {

namespace {

using host::Color;
using host::Vec2;

// Holds what tells one button state from another. Size and outline are fixed in DrawButton, so the
// states can replace each other without a shift in layout.
struct ButtonLook {
    Color top;
    Color bottom;
    Color rim;
    Color shine;
    float lift;  // pixels the face stands above its shadow
};

Image DrawButton(const ButtonLook& look) {
    Canvas canvas(256, 96);
    // The base stays in place while the face moves up by the lift, so the strip left visible below
    // is as tall as the lift. The face's top is at 10 minus the lift, so a lift above 10 would
    // push it off the canvas.
    const Shape base = Shape::RoundedRect({4, 10}, {252, 92}, 26);
    canvas.Fill(base, Shade(look.bottom, 0.45f));
    const Shape face = Shape::RoundedRect({4, 10 - look.lift}, {252, 92 - look.lift}, 26);
    // The rim fill is inset by 0.5 and the body by 3.5, which leaves 3 pixels of rim showing
    // around the body.
    canvas.Fill(face.Grow(-0.5f), look.rim);
    canvas.Fill(face.Grow(-3.5f),
                Paint::Vertical(10 - look.lift, 92 - look.lift, look.top, look.bottom));
    // Glassy highlight over the upper half of the face.
    const Shape upper = Shape::RoundedRect({14, 14 - look.lift}, {242, 46 - look.lift}, 18);
    canvas.Fill(upper, Paint::Vertical(14 - look.lift, 46 - look.lift, look.shine,
                                       WithAlpha(look.shine, 0.0f)));
    Image image = canvas.ToImage();
    // The corners end 4 + 26 = 30 pixels in, inside this border. A larger radius or margin needs a
    // larger border.
    image.border = 32;
    return image;
}

}  // namespace

Image DrawUiPanel() {
    Canvas canvas(128, 128);
    const Shape plate = Shape::RoundedRect({3, 3}, {125, 125}, 24);
    canvas.Fill(plate, Paint::Vertical(3, 125, Hex(0x2E1A52, 0.92f), Hex(0x140A28, 0.92f)));
    canvas.Fill(plate.Grow(-2).Outline(4), Paint::Vertical(3, 125, Hex(0xF2D48A), Hex(0x9A6A20)));
    canvas.Fill(plate.Grow(-10).Outline(1.5f), Hex(0xE8C070, 0.35f));
    Image image = canvas.ToImage();
    image.border = 36;
    return image;
}

Image DrawUiButton() {
    return DrawButton({Hex(0xFFD266), Hex(0xE07A12), Hex(0x4A2404), Hex(0xFFFFFF, 0.55f), 6.0f});
}

// A lift of 1 instead of 6 puts the face 5 pixels lower on the same base, and darker colours with
// a weaker shine complete the pushed-in look.
Image DrawUiButtonPressed() {
    return DrawButton({Hex(0xD89A34), Hex(0xA8520A), Hex(0x3A1A02), Hex(0xFFFFFF, 0.2f), 1.0f});
}

Image DrawUiButtonDisabled() {
    return DrawButton({Hex(0x8A8894), Hex(0x5A5864), Hex(0x26252C), Hex(0xFFFFFF, 0.12f), 3.0f});
}

Image DrawUiSliderTrack() {
    Canvas canvas(256, 32);
    const Shape groove = Shape::RoundedRect({2, 6}, {254, 26}, 10);
    canvas.Fill(groove, Hex(0x08040E, 0.9f));
    canvas.Fill(groove.Grow(-2), Paint::Vertical(8, 24, Hex(0x1A1028), Hex(0x3A2A52)));
    canvas.Fill(groove.Outline(1.5f), Hex(0xC8A050, 0.7f));
    Image image = canvas.ToImage();
    // Just covers the groove's rounded ends, which finish 2 + 10 = 12 pixels in.
    image.border = 14;
    return image;
}

Image DrawUiSliderHandle() {
    Canvas canvas(64, 64);
    // The shadow is centred 3 pixels below the knob and drawn first, so the knob hides most of it
    // and it shows mainly underneath.
    canvas.Fill(Shape::Circle({32, 35}, 26), Hex(0x000000, 0.45f), Blend::Over, 6.0f);
    FillOutlined(canvas, Shape::Circle({32, 32}, 24),
                 Paint::Radial({24, 22}, 36, Hex(0xFFF0B0), Hex(0xC07A14)), Hex(0x3A2004), 3.0f);
    canvas.Fill(Shape::Ring({32, 32}, 15, 3), Hex(0x8A5208, 0.6f));
    canvas.Fill(Shape::Polygon(EllipsePoints({24, 21}, {8, 5}, -0.5f)), Hex(0xFFFFFF, 0.8f));
    return canvas.ToImage();
}

Image DrawUiInput() {
    Canvas canvas(256, 80);
    const Shape field = Shape::RoundedRect({3, 3}, {253, 77}, 16);
    canvas.Fill(field, Hex(0x1A0E2C));
    canvas.Fill(field.Grow(-3), Paint::Vertical(6, 74, Hex(0xD8D0E6), Hex(0xFFFFFF)));
    // Inner shadow along the top edge makes the field look sunken.
    canvas.Fill(Shape::RoundedRect({6, 6}, {250, 16}, 10), Hex(0x2A1A40, 0.25f), Blend::Atop, 4.0f);
    Image image = canvas.ToImage();
    image.border = 24;
    return image;
}

Image DrawUiShade() {
    Canvas canvas(16, 16);
    // All pixels are alike, so the small image can be scaled to any size without loss.
    canvas.FillAll(Hex(0x05020A, 0.66f));
    return canvas.ToImage();
}

Image DrawUiRing() {
    Canvas canvas(128, 128);
    // The wide, faint ring goes down first as a glow, and the narrow opaque one then covers its
    // middle.
    canvas.Fill(Shape::Ring({64, 64}, 56, 10), Hex(0xFFFFFF, 0.3f), Blend::Over, 8.0f);
    canvas.Fill(Shape::Ring({64, 64}, 56, 5), Hex(0xFFFFFF));
    return canvas.ToImage();
}

// The layers overlap on purpose: the glow lies at the back, water and earth come next, the
// cauldron stands in front of them, and the fire is painted last so that it is not hidden by the
// pot.
Image DrawLogo() {
    Canvas canvas(768, 256);
    // A violet glow behind everything.
    canvas.FillAll(Paint::Shader([violet = Hex(0x9A5CFF)](Vec2 p) {
        // Distance scaled to an ellipse of 360 by 130 pixels. The opacity is 0.55 at the centre,
        // about 0.14 halfway and 0 from the edge outwards, where the cap on t stops it from rising
        // again.
        const Vec2 d{(p.x - 384.0f) / 360.0f, (p.y - 150.0f) / 130.0f};
        const float t = std::min(d.Magnitude(), 1.0f);
        return WithAlpha(violet, (1.0f - t) * (1.0f - t) * 0.55f);
    }));
    // Water and earth on either side, fire rising from the brew.
    PaintWater(canvas, Frame{{120, 70}, 0.95f});
    PaintEarth(canvas, Frame{{526, 70}, 0.95f});
    const Image cauldron = DrawCauldron(Hex(0xC06CFF), Hex(0x3A0C7A), 0);
    const float scale = 0.8f;
    // Centres the scaled 256-pixel sprite and stands it on the bottom edge: it is 204.8 pixels
    // wide, so the origin is (281.6, 51.2).
    const Vec2 origin{384.0f - 128.0f * scale, 256.0f - 256.0f * scale};
    // The cauldron is copied pixel by pixel from its own sprite, scaled.
    canvas.Fill(Shape::RoundedRect(origin, origin + Vec2{256, 256} * scale, 0),
                Paint::Shader([&cauldron, origin, scale](Vec2 p) {
                    // Maps a canvas point back into the sprite: (384, 153.6) reads the pixel at
                    // (128, 128). The clamps keep points on the rectangle's edge inside the
                    // sprite. The sprite is captured by reference, so it must outlive this fill.
                    const Vec2 q = (p - origin) / scale;
                    const int x = std::clamp(static_cast<int>(q.x), 0, cauldron.width - 1);
                    const int y = std::clamp(static_cast<int>(q.y), 0, cauldron.height - 1);
                    return UnpackColor(cauldron.At(x, y));
                }));
    PaintFire(canvas, Frame{{346, 0}, 0.6f});
    return canvas.ToImage();
}

Image DrawHintHand() {
    // A hand seen from above with the index finger down on the screen; the fingertip sits at
    // the sprite's centre, so the hint places the touch point exactly.
    Canvas canvas(128, 128);
    const Shape finger = Shape::Line({64, 64}, {64, 96}, 20);
    const Shape palm = Shape::RoundedRect({40, 88}, {100, 126}, 16);
    const Shape knuckles = Shape::Line({74, 92}, {96, 92}, 18);
    const Shape thumb = Shape::Line({44, 104}, {30, 86}, 15);
    // Joining the parts before filling gives one outline around the whole hand instead of lines
    // where the parts meet.
    const Shape hand = finger.Union(palm).Union(knuckles).Union(thumb);
    FillOutlined(canvas, hand, Paint::Vertical(56, 126, Hex(0xFFFFFF), Hex(0xD8DCEA)),
                 Hex(0x1C1430), 4.0f);
    // The press: a ring around the fingertip.
    canvas.Fill(Shape::Ring({64, 62}, 20, 4), Hex(0xFFFFFF, 0.85f));
    // These two strokes suggest the gaps between the folded fingers; they have to follow the
    // hand's fill, which would cover them.
    canvas.Fill(Shape::Line({80, 102}, {80, 120}, 2.5f), Hex(0x1C1430, 0.5f));
    canvas.Fill(Shape::Line({90, 100}, {90, 118}, 2.5f), Hex(0x1C1430, 0.5f));
    return canvas.ToImage();
}

}  // namespace assets
