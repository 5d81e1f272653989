// Draws the page's home-screen icons with the game's own sprite code: the player-one cauldron
// on the opening's night colour, square, at the sizes the web app manifest names. Run by
// scripts/web-build at build time, so no picture is ever committed.
//
//   cauldron-web-icons OUTDIR   writes OUTDIR/icon-192.png and OUTDIR/icon-512.png

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>

#include "assets/catalogue.hpp"
#include "assets/image.hpp"
#include "backends/sdl/png_file.hpp"

namespace {

// The opening's background, and the share of the icon's side the cauldron takes: within the
// middle 80 % a launcher's round or squircle mask never cuts into it.
constexpr std::uint8_t kBackground[3] = {23, 20, 36};
constexpr float kSpriteShare = 0.72f;

// The sprite's straight-alpha colour at (u, v) in [0, 1], sampled bilinearly.
void Sample(const assets::Image& image, float u, float v, float out[4]) {
    const float x = std::clamp(u * static_cast<float>(image.width) - 0.5f, 0.0f,
                               static_cast<float>(image.width - 1));
    const float y = std::clamp(v * static_cast<float>(image.height) - 0.5f, 0.0f,
                               static_cast<float>(image.height - 1));
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, image.width - 1);
    const int y1 = std::min(y0 + 1, image.height - 1);
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const std::uint32_t corners[4] = {image.At(x0, y0), image.At(x1, y0), image.At(x0, y1),
                                      image.At(x1, y1)};
    const float weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    // Colours are weighted by their alpha so transparent pixels do not darken the edge.
    float sum[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t p = corners[i];
        const float a = static_cast<float>(p & 0xffu) / 255.0f * weights[i];
        for (int c = 0; c < 3; ++c) {
            sum[c] += static_cast<float>((p >> (24 - 8 * c)) & 0xffu) * a;
        }
        sum[3] += a;
    }
    for (int c = 0; c < 3; ++c) {
        out[c] = sum[3] > 0.0f ? sum[c] / sum[3] : 0.0f;
    }
    out[3] = sum[3];
}

backends::sdl::RgbaPicture Icon(const assets::Image& sprite, int size) {
    backends::sdl::RgbaPicture picture;
    picture.width = size;
    picture.height = size;
    picture.bytes.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u);
    // The sprite keeps its own shape inside the square it is given.
    const float aspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    const float box = kSpriteShare * static_cast<float>(size);
    const float w = aspect >= 1.0f ? box : box * aspect;
    const float h = aspect >= 1.0f ? box / aspect : box;
    const float left = (static_cast<float>(size) - w) * 0.5f;
    const float top = (static_cast<float>(size) - h) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float colour[4] = {0, 0, 0, 0};
            const float u = (static_cast<float>(x) + 0.5f - left) / w;
            const float v = (static_cast<float>(y) + 0.5f - top) / h;
            if (u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f) {
                Sample(sprite, u, v, colour);
            }
            std::uint8_t* px = &picture.bytes[(static_cast<std::size_t>(y) * size + x) * 4u];
            for (int c = 0; c < 3; ++c) {
                const float mixed = colour[c] * colour[3] + kBackground[c] * (1.0f - colour[3]);
                px[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
            }
            px[3] = 255;
        }
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cauldron-web-icons OUTDIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        const assets::Image sprite = assets::Catalogue().DrawSprite("cauldron_p1");
        for (const int size : {192, 512}) {
            const std::string file = (dir / ("icon-" + std::to_string(size) + ".png")).string();
            backends::sdl::WritePng(file, Icon(sprite, size));
        }
    } catch (const std::exception& e) {
        std::cerr << "cauldron-web-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
