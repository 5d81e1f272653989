// Draws the page's home-screen icons with the game's own sprite code: the player-one cauldron
// on the opening's night colour, square, at the sizes the web app manifest names. Run by
// scripts/web-build at build time, so no picture is ever committed. They are written in 256
// colours, which a phone's home screen shows no differently, at a fifth of the bytes.
//
//   cauldron-web-icons OUTDIR   writes OUTDIR/icon-192.png and OUTDIR/icon-512.png

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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

// The picture in at most 256 colours: median cut (the box of colours with the widest channel is
// split at its median until there are 256), then each pixel takes its nearest palette colour
// with Floyd–Steinberg dithering, so that the cauldron's gradients do not band.
backends::sdl::PalettePicture Quantised(const backends::sdl::RgbaPicture& picture) {
    using Colour = std::array<int, 3>;
    const auto count =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    std::vector<Colour> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i] = {picture.bytes[i * 4], picture.bytes[i * 4 + 1], picture.bytes[i * 4 + 2]};
    }
    struct Box {
        std::size_t from;
        std::size_t to;  // one past the last
    };
    std::vector<Colour> sorted = pixels;
    std::vector<Box> boxes{{0, count}};
    const auto widest = [&](const Box& b, int& channel) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255;
            int hi = 0;
            for (std::size_t i = b.from; i < b.to; ++i) {
                lo = std::min(lo, sorted[i][static_cast<std::size_t>(c)]);
                hi = std::max(hi, sorted[i][static_cast<std::size_t>(c)]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                channel = c;
            }
        }
        return best;
    };
    while (boxes.size() < 256) {
        std::size_t pick = boxes.size();
        int pickRange = 0;
        int pickChannel = 0;
        for (std::size_t k = 0; k < boxes.size(); ++k) {
            int channel = 0;
            const int range = boxes[k].to - boxes[k].from > 1 ? widest(boxes[k], channel) : 0;
            if (range > pickRange) {
                pick = k;
                pickRange = range;
                pickChannel = channel;
            }
        }
        if (pick == boxes.size()) {
            break;  // every box holds one colour
        }
        const Box b = boxes[pick];
        const auto first = sorted.begin() + static_cast<std::ptrdiff_t>(b.from);
        const auto middle = first + static_cast<std::ptrdiff_t>((b.to - b.from) / 2);
        std::nth_element(first, middle, sorted.begin() + static_cast<std::ptrdiff_t>(b.to),
                         [pickChannel](const Colour& x, const Colour& y) {
                             return x[static_cast<std::size_t>(pickChannel)] <
                                    y[static_cast<std::size_t>(pickChannel)];
                         });
        const std::size_t split = b.from + (b.to - b.from) / 2;
        boxes[pick] = {b.from, split};
        boxes.push_back({split, b.to});
    }
    backends::sdl::PalettePicture out;
    out.width = picture.width;
    out.height = picture.height;
    std::vector<Colour> palette;
    for (const Box& b : boxes) {
        Colour sum{0, 0, 0};
        for (std::size_t i = b.from; i < b.to; ++i) {
            for (std::size_t c = 0; c < 3; ++c) {
                sum[c] += sorted[i][c];
            }
        }
        const int n = static_cast<int>(b.to - b.from);
        palette.push_back({(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n});
        for (std::size_t c = 0; c < 3; ++c) {
            out.palette.push_back(static_cast<std::uint8_t>(palette.back()[c]));
        }
    }
    // Errors carried to the pixels right and below, in sixteenths, as floats per channel.
    std::vector<std::array<float, 3>> error(count, {0.0f, 0.0f, 0.0f});
    out.indices.resize(count);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                static_cast<std::size_t>(x);
            std::array<float, 3> want{};
            for (std::size_t c = 0; c < 3; ++c) {
                want[c] = std::clamp(static_cast<float>(pixels[i][c]) + error[i][c], 0.0f, 255.0f);
            }
            std::size_t best = 0;
            float bestD = 1e30f;
            for (std::size_t k = 0; k < palette.size(); ++k) {
                float d = 0.0f;
                for (std::size_t c = 0; c < 3; ++c) {
                    const float e = want[c] - static_cast<float>(palette[k][c]);
                    d += e * e;
                }
                if (d < bestD) {
                    bestD = d;
                    best = k;
                }
            }
            out.indices[i] = static_cast<std::uint8_t>(best);
            const auto spread = [&](int dx, int dy, float share) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || nx >= picture.width || ny >= picture.height) {
                    return;
                }
                const std::size_t j =
                    static_cast<std::size_t>(ny) * static_cast<std::size_t>(picture.width) +
                    static_cast<std::size_t>(nx);
                for (std::size_t c = 0; c < 3; ++c) {
                    error[j][c] += (want[c] - static_cast<float>(palette[best][c])) * share;
                }
            };
            spread(1, 0, 7.0f / 16.0f);
            spread(-1, 1, 3.0f / 16.0f);
            spread(0, 1, 5.0f / 16.0f);
            spread(1, 1, 1.0f / 16.0f);
        }
    }
    return out;
}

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
            backends::sdl::WritePng(file, Quantised(Icon(sprite, size)));
        }
    } catch (const std::exception& e) {
        std::cerr << "cauldron-web-icons: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
