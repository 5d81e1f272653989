// Sized copies draw what the texture drawn directly draws, to SDL's rounding of a blend: in
// every look (tinted, mirrored, a part, turned a quarter either way), into the window or into
// another target in the middle of drawing it; a draw is copied only once it repeats, and a
// copy not drawn in a frame is gone after it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/sized_copies.hpp"

namespace {

using backends::sdl::CopyLook;
using backends::sdl::SizedCopies;

constexpr int kW = 160;
constexpr int kH = 120;

// A software renderer on a surface of the window's layout, and a translucent test sprite.
struct Target {
    backends::sdl::SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)};
    backends::sdl::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    backends::sdl::TextureHandle texture;

    Target() {
        // RGBA8888 words: a gradient in both directions, alpha falling off to the right, a
        // clear column at the left edge and an opaque one at the right.
        std::vector<std::uint32_t> pixels(24 * 20);
        for (int i = 0; i < 24 * 20; ++i) {
            const auto x = static_cast<std::uint32_t>(i % 24);
            const auto y = static_cast<std::uint32_t>(i / 24);
            const std::uint32_t alpha = x == 0 ? 0u : (x == 23 ? 255u : 250u - x * 9u);
            pixels[static_cast<std::size_t>(i)] =
                (x * 10u) << 24 | (y * 12u) << 16 | 0x90u << 8 | alpha;
        }
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA8888,
                                        SDL_TEXTUREACCESS_STATIC, 24, 20));
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 24 * 4);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    }
    void Clear() const {
        SDL_SetRenderDrawColor(renderer.get(), 40, 90, 60, 255);
        SDL_RenderClear(renderer.get());
    }
    std::vector<std::uint32_t> Pixels() const {
        const auto* p = static_cast<const std::uint32_t*>(surface->pixels);
        return {p, p + kW * kH};
    }
};

// The largest difference of one colour channel between two pictures, in 1/255.
int LargestDifference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int x = static_cast<int>((a[i] >> shift) & 0xffu);
            const int y = static_cast<int>((b[i] >> shift) & 0xffu);
            largest = std::max(largest, std::abs(x - y));
        }
    }
    return largest;
}

struct LookCase {
    std::string name;
    SDL_FRect dst;
    CopyLook look;
};

std::vector<LookCase> Looks() {
    const auto look = [](SDL_Color mod, SDL_RendererFlip flip, int turns, SDL_Rect src) {
        CopyLook l;
        l.mod = mod;
        l.flip = flip;
        l.quarterTurns = turns;
        l.src = src;
        return l;
    };
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Rect all{0, 0, 0, 0};
    return {
        {"stretched", {10.4f, 12.7f, 61.5f, 47.2f}, look(white, SDL_FLIP_NONE, 0, all)},
        {"shrunk", {30.0f, 20.0f, 13.0f, 9.0f}, look(white, SDL_FLIP_NONE, 0, all)},
        {"tinted and faded",
         {5.0f, 5.0f, 80.0f, 64.0f},
         look({255, 200, 120, 140}, SDL_FLIP_NONE, 0, all)},
        {"mirrored", {20.0f, 30.0f, 48.0f, 40.0f}, look(white, SDL_FLIP_HORIZONTAL, 0, all)},
        {"mirrored both ways",
         {20.0f, 30.0f, 48.0f, 40.0f},
         look({90, 255, 255, 255},
              static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL), 0, all)},
        {"a part", {40.0f, 40.0f, 30.0f, 30.0f}, look(white, SDL_FLIP_NONE, 0, {6, 4, 12, 10})},
        {"past the edge", {140.0f, 100.0f, 48.0f, 40.0f}, look(white, SDL_FLIP_NONE, 0, all)},
        {"a quarter clockwise",
         {50.0f, 40.0f, 24.0f, 20.0f},
         look({255, 255, 255, 200}, SDL_FLIP_NONE, 1, all)},
        {"a quarter anticlockwise",
         {50.0f, 40.0f, 24.0f, 20.0f},
         look(white, SDL_FLIP_NONE, -1, all)},
    };
}

TEST(SizedCopies, DrawFromACopyWhatTheTextureDrawsInEveryLook) {
    for (const LookCase& c : Looks()) {
        Target t;
        ASSERT_TRUE(t.renderer) << SDL_GetError();
        SizedCopies copies(t.renderer.get());
        ASSERT_TRUE(copies.Keeps()) << "the software renderer keeps copies";
        t.Clear();
        const std::vector<std::uint32_t> background = t.Pixels();
        // The first frame draws directly (the draw may never repeat), the second from a copy.
        std::vector<std::vector<std::uint32_t>> frames;
        for (int frame = 0; frame < 2; ++frame) {
            t.Clear();
            copies.Draw(t.texture.get(), c.dst, c.look);
            copies.EndFrame();
            frames.push_back(t.Pixels());
            EXPECT_EQ(copies.Held(), frame == 0 ? 0u : 1u) << c.name << ", frame " << frame;
        }
        // SDL's fast blend of the copy rounds each channel down where its generic blend of a
        // stretched or tinted texture rounds otherwise: 3/255 at most, nothing an eye sees.
        // A copy placed or sampled differently would differ by far more at the edges.
        EXPECT_LE(LargestDifference(frames[0], frames[1]), 3) << c.name;
        EXPECT_NE(frames[1], background) << c.name << ": the copy drew nothing";
    }
}

TEST(SizedCopies, CopyOnlyWhatRepeatsAndForgetWhatIsNoLongerDrawn) {
    Target t;
    ASSERT_TRUE(t.renderer) << SDL_GetError();
    SizedCopies copies(t.renderer.get());
    const SDL_FRect dst{10.0f, 10.0f, 40.0f, 30.0f};
    // A sprite fading out is a new look every frame: never copied.
    for (int frame = 0; frame < 5; ++frame) {
        CopyLook fading;
        fading.mod.a = static_cast<Uint8>(250 - frame * 20);
        copies.Draw(t.texture.get(), dst, fading);
        copies.EndFrame();
        EXPECT_EQ(copies.Held(), 0u) << "frame " << frame;
    }
    // The same look twice in one frame is copied at once; a frame without it drops it.
    copies.Draw(t.texture.get(), dst, {});
    copies.Draw(t.texture.get(), {60.0f, 50.0f, 40.0f, 30.0f}, {});
    copies.EndFrame();
    EXPECT_EQ(copies.Held(), 1u);
    copies.EndFrame();
    EXPECT_EQ(copies.Held(), 0u);
}

TEST(SizedCopies, AMadeCopyLeavesTheTargetAndClipBeingDrawnAsTheyWere) {
    Target t;
    ASSERT_TRUE(t.renderer) << SDL_GetError();
    SizedCopies copies(t.renderer.get());
    const backends::sdl::TextureHandle layer(SDL_CreateTexture(
        t.renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH));
    ASSERT_TRUE(layer) << SDL_GetError();
    const SDL_FRect dst{10.0f, 10.0f, 40.0f, 30.0f};
    copies.Draw(t.texture.get(), dst, {});
    ASSERT_EQ(SDL_SetRenderTarget(t.renderer.get(), layer.get()), 0) << SDL_GetError();
    const SDL_Rect clip{5, 6, 100, 80};
    SDL_RenderSetClipRect(t.renderer.get(), &clip);
    SDL_SetRenderDrawColor(t.renderer.get(), 1, 2, 3, 4);
    copies.Draw(t.texture.get(), dst, {});  // makes the copy now
    ASSERT_EQ(copies.Held(), 1u);
    EXPECT_EQ(SDL_GetRenderTarget(t.renderer.get()), layer.get());
    SDL_Rect now{};
    SDL_RenderGetClipRect(t.renderer.get(), &now);
    EXPECT_TRUE(SDL_RenderIsClipEnabled(t.renderer.get()));
    EXPECT_TRUE(now.x == clip.x && now.y == clip.y && now.w == clip.w && now.h == clip.h);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    Uint8 a = 0;
    SDL_GetRenderDrawColor(t.renderer.get(), &r, &g, &b, &a);
    EXPECT_TRUE(r == 1 && g == 2 && b == 3 && a == 4);
    SDL_SetRenderTarget(t.renderer.get(), nullptr);
}

}  // namespace
