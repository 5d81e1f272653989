/*
 * Draws one moment of a title clip, worked out entirely from the given time, so any moment can be
 * drawn in any order. Each part is painted over the one before it: backdrop, rays, sparks,
 * picture, texts, progress bar, and last a black fade that covers them all. Positions are shares
 * of the letterboxed screen, and fixed sizes are multiplied by the box scale, so the picture keeps
 * its proportions at any window size.
 */
#include "backends/sdl/title_sequence.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace backends::sdl {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Overshooting ease: springs past 1 and settles, for the picture's entrance.
float SpringIn(float t) {
    t = Clamp01(t);
    return 1.0f - std::cos(t * kPi * 2.5f) * std::exp(-t * 5.0f) * (1.0f - t * 0.2f);
}

host::Color WithAlpha(host::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

host::Color Darker(host::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// A small fixed hash so that the sparks fall the same way in every run.
float Hash01(std::uint32_t i, std::uint32_t salt) {
    std::uint32_t h = i * 0x9E3779B9u ^ salt * 0x85EBCA6Bu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFFFu) / 16777215.0f;
}

}  // namespace

void TitleSequence::Draw(const host::VideoClipInfo& clip, float seconds, const Painter& painter) {
    const Letterbox& box = painter.Box();
    // The lower limit keeps the division for the progress bar away from zero.
    const float length = std::max(clip.lengthSeconds, 0.1f);
    const float t = std::clamp(seconds, 0.0f, length);
    const SDL_FRect screen{box.offset.x, box.offset.y, kLogicalWidth * box.scale,
                           kLogicalHeight * box.scale};
    const host::Vec2 centre{screen.x + screen.w * 0.5f, screen.y + screen.h * 0.42f};

    // Backdrop: the clip's colour, lighter in the middle.
    {
        const SDL_Color edge = ToSdlColor(Darker(clip.background, 0.55f));
        const SDL_Color mid = ToSdlColor(clip.background);
        const std::vector<SDL_Vertex> v{
            {{screen.x, screen.y}, edge, {}},
            {{screen.x + screen.w, screen.y}, edge, {}},
            {{screen.x + screen.w, screen.y + screen.h}, edge, {}},
            {{screen.x, screen.y + screen.h}, edge, {}},
            {{centre.x, centre.y}, mid, {}},
        };
        // Four triangles share the centre, vertex 4, and SDL blends the colours from there to the
        // darker corners.
        painter.Triangles(v, {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0});
    }
    // Rays turning slowly behind the picture.
    {
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        const int rays = 14;
        const float reach = screen.w;
        const SDL_Color inner = ToSdlColor(WithAlpha(clip.accent, 0.16f));
        const SDL_Color outer = ToSdlColor(WithAlpha(clip.accent, 0.0f));
        for (int i = 0; i < rays; ++i) {
            const float a = t * 0.25f + 2.0f * kPi * static_cast<float>(i) / rays;
            // Half a ray's width. Both sides together take 45% of the angle between two rays,
            // which leaves gaps, and the outer corners have alpha 0, so each ray fades out.
            const float w = kPi / rays * 0.45f;
            const int base = static_cast<int>(v.size());
            v.push_back({{centre.x, centre.y}, inner, {}});
            v.push_back({{centre.x + std::cos(a - w) * reach, centre.y + std::sin(a - w) * reach},
                         outer,
                         {}});
            v.push_back({{centre.x + std::cos(a + w) * reach, centre.y + std::sin(a + w) * reach},
                         outer,
                         {}});
            idx.insert(idx.end(), {base, base + 1, base + 2});
        }
        painter.Triangles(v, idx);
    }
    // Sparks drifting down across the screen.
    if (const SpriteTexture* spark = sprites_.Get("particle_spark")) {
        for (std::uint32_t i = 0; i < 48; ++i) {
            const float speed = 0.08f + 0.12f * Hash01(i, 2);
            // The remainder brings a spark back in at the top: a start of 0.9 at speed 0.2 reaches
            // 1.1 after one second and is drawn at 0.1.
            const float y = std::fmod(Hash01(i, 1) + t * speed, 1.0f);
            const float x = Hash01(i, 3) + 0.03f * std::sin(t * 2.0f + static_cast<float>(i));
            const float size = (14.0f + 26.0f * Hash01(i, 4)) * box.scale;
            const float twinkle = 0.5f + 0.5f * std::sin(t * 6.0f + static_cast<float>(i) * 1.7f);
            const SDL_FRect dst{screen.x + x * screen.w - size * 0.5f,
                                screen.y + y * screen.h - size * 0.5f, size, size};
            painter.Texture(*spark, dst, WithAlpha(clip.accent, 0.35f + 0.5f * twinkle));
        }
    }
    // The picture springs in and then breathes.
    if (const SpriteTexture* hero = sprites_.Get(clip.heroSprite)) {
        // SpringIn clamps its input, so after 0.9 seconds it stays at 1 and just the slow swing of
        // 3% is left.
        const float grow = SpringIn(t / 0.9f) * (1.0f + 0.03f * std::sin(t * 3.0f));
        const float height = 500.0f * box.scale * grow;
        // The width follows from the height, which keeps the sprite's proportions while it grows.
        const float width = height * static_cast<float>(hero->width) /
                            static_cast<float>(std::max(hero->height, 1));
        const SDL_FRect dst{centre.x - width * 0.5f, centre.y - height * 0.55f, width, height};
        painter.Texture(*hero, dst, {});
    }
    // Title and subtitle.
    {
        // The title fades in from 0.35 to 0.75 seconds and grows from 96 to 120 units meanwhile.
        const float appear = Clamp01((t - 0.35f) / 0.4f);
        TextStyle title;
        title.pixelSize = 120.0f * box.scale * (0.8f + 0.2f * appear);
        title.color = WithAlpha(clip.accent, appear);
        title.bold = true;
        title.shadow = true;
        const SDL_FRect titleBox{screen.x, screen.y + screen.h * 0.70f, screen.w, screen.h * 0.14f};
        text_.Draw(clip.title, titleBox, title);
        if (!clip.subtitle.empty()) {
            const float later = Clamp01((t - 0.9f) / 0.4f);
            TextStyle sub;
            sub.pixelSize = 52.0f * box.scale;
            // Fades in from 0.9 to 1.3 seconds, then pulses between half and full strength.
            sub.color = {1.0f, 1.0f, 1.0f, later * (0.75f + 0.25f * std::sin(t * 5.0f))};
            sub.shadow = true;
            const SDL_FRect subBox{screen.x, screen.y + screen.h * 0.83f, screen.w,
                                   screen.h * 0.08f};
            text_.Draw(clip.subtitle, subBox, sub);
        }
    }
    // Progress along the bottom, like any clip player, and how to skip.
    {
        const float barH = 8.0f * box.scale;
        painter.Fill({screen.x, screen.y + screen.h - barH, screen.w, barH},
                     {0.0f, 0.0f, 0.0f, 0.4f});
        // The bar's width is the share of the clip that has passed: a quarter of the screen after
        // one second of four.
        painter.Fill({screen.x, screen.y + screen.h - barH, screen.w * (t / length), barH},
                     WithAlpha(clip.accent, 0.9f));
        TextStyle hint;
        hint.pixelSize = 28.0f * box.scale;
        hint.color = {1.0f, 1.0f, 1.0f, 0.55f};
        hint.align = TextAlign::Right;
        text_.Draw("Tap to skip",
                   {screen.x, screen.y + screen.h - 60.0f * box.scale, screen.w - 30.0f * box.scale,
                    40.0f * box.scale},
                   hint);
    }
    // Fade from and to black.
    const float fade = std::max(Clamp01(1.0f - t / 0.25f), Clamp01(1.0f - (length - t) / 0.3f));
    if (fade > 0.0f) {
        painter.Fill(screen, {0.0f, 0.0f, 0.0f, fade});
    }
}

}  // namespace backends::sdl
