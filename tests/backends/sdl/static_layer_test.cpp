// The static layer paints the same pixels as drawing every sprite directly, frame after frame:
// while sprites settle into it, once it holds them, when one of them moves away and when one
// of them comes back; and it holds only sprites that stood still with all under them.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/painter.hpp"
#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/static_layer.hpp"

namespace {

using backends::sdl::Painter;
using backends::sdl::SpriteDraw;
using backends::sdl::StaticLayer;

constexpr int kW = 192;
constexpr int kH = 108;

// A software renderer on a surface of its own, and a translucent test sprite on it.
struct Target {
    backends::sdl::SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)};
    backends::sdl::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    backends::sdl::TextureHandle texture;
    backends::sdl::SpriteTexture sprite;

    Target() {
        std::vector<std::uint32_t> pixels(16 * 16);
        for (int i = 0; i < 16 * 16; ++i) {
            // RGBA8888 words: a gradient with alpha falling off to the right.
            const auto x = static_cast<std::uint32_t>(i % 16);
            const auto y = static_cast<std::uint32_t>(i / 16);
            pixels[static_cast<std::size_t>(i)] =
                (x * 16u) << 24 | (y * 16u) << 16 | 0x80u << 8 | (255u - x * 12u);
        }
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA8888,
                                        SDL_TEXTUREACCESS_STATIC, 16, 16));
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 16 * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        sprite = {texture.get(), 16, 16, 0};
    }
    std::vector<std::uint32_t> Pixels() const {
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + kW * kH};
    }
};

SpriteDraw At(const backends::sdl::SpriteTexture& sprite, float x, float y, float size) {
    SpriteDraw d;
    d.sprite = &sprite;
    d.dst = {x, y, size, size};
    d.tint = {1.0f, 0.8f, 0.9f, 0.75f};
    return d;
}

TEST(StaticLayer, PaintsWhatDirectDrawingPaintsWhileSpritesSettleMoveAndReturn) {
    Target layered;
    Target direct;
    ASSERT_TRUE(layered.renderer && direct.renderer) << SDL_GetError();
    const backends::sdl::Letterbox box = backends::sdl::Letterbox::For(kW, kH);
    const SDL_FRect screen{0.0f, 0.0f, static_cast<float>(kW), static_cast<float>(kH)};
    const host::Color background{0.2f, 0.1f, 0.3f, 1.0f};
    StaticLayer layer;
    std::size_t mostHeld = 0;
    for (int frame = 0; frame < 3 * StaticLayer::kSettleFrames; ++frame) {
        // Two floor tiles that never move, a third that leaves for a while and comes back,
        // and one on top that moves every frame.
        const bool away = frame >= 40 && frame < 50;
        const auto make = [&](const backends::sdl::SpriteTexture& s) {
            return std::vector<SpriteDraw>{
                At(s, 10.0f, 10.0f, 60.0f), At(s, 50.5f, 30.25f, 48.0f),
                At(s, away ? 120.0f : 90.0f, 20.0f, 40.0f),
                At(s, static_cast<float>(frame % 50) * 3.0f, 60.0f, 30.0f)};
        };
        const std::vector<SpriteDraw> withLayer = make(layered.sprite);
        const std::vector<SpriteDraw> plain = make(direct.sprite);

        SDL_SetRenderDrawColor(layered.renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(layered.renderer.get());
        const Painter painterL(layered.renderer.get(), box);
        const std::size_t painted = layer.Draw(painterL, screen, background, withLayer);
        for (std::size_t i = painted; i < withLayer.size(); ++i) {
            withLayer[i].Paint(painterL);
        }

        SDL_SetRenderDrawColor(direct.renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(direct.renderer.get());
        const Painter painterD(direct.renderer.get(), box);
        painterD.Fill(screen, background);
        for (const SpriteDraw& d : plain) {
            d.Paint(painterD);
        }

        ASSERT_EQ(layered.Pixels(), direct.Pixels()) << "frame " << frame;
        // The moving sprite is never held; the one that moved is let go while it is away.
        EXPECT_LE(layer.Held(), 3u) << "frame " << frame;
        if (away && frame > 40) {
            EXPECT_LE(layer.Held(), 2u) << "frame " << frame;
        }
        mostHeld = std::max(mostHeld, layer.Held());
    }
    EXPECT_EQ(mostHeld, 3u);
    EXPECT_EQ(layer.Held(), 3u);
}

}  // namespace
