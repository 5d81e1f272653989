// What the page's helper worker calls (web/helper-worker.js): a second copy of the game, in a
// worker of its own, that draws sprites and makes sound clips for the page's game, whose
// thread is the page's own and must keep drawing frames. Nothing of the game runs there but
// the catalogue; each result waits here until the worker has copied it out.

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "app/game_assets.hpp"
#include "assets/catalogue.hpp"
#include "backends/sdl/sprite_textures.hpp"

namespace {

struct Made {
    std::vector<std::uint8_t> bytes;  // sprite: pixels in texture order; clip: mono 16-bit samples
    int width = 0;                    // sprite pixels (0 for a clip)
    int height = 0;                   // sprite pixels
    int border = 0;                   // sprite nine-slice border, pixels
};
Made g_made;

}  // namespace

extern "C" {

/// Makes sprite (`kind` "sprite") or clip ("clip") `name` into the result below; 0 when the
/// catalogue has no such thing or making it failed, 1 when made.
EMSCRIPTEN_KEEPALIVE int cc_helper_make(const char* kind, const char* name) {
    g_made = Made{};
    try {
        const assets::Catalogue& catalogue = app::GameCatalogue();
        if (std::string_view(kind) == "sprite") {
            // Put in the GPU's byte order here, so the page's thread uploads them as they are.
            const host::Bitmap image = backends::sdl::InTextureOrder(catalogue.DrawSprite(name));
            g_made.bytes.resize(image.pixels.size() * sizeof(std::uint32_t));
            std::memcpy(g_made.bytes.data(), image.pixels.data(), g_made.bytes.size());
            g_made.width = image.width;
            g_made.height = image.height;
            g_made.border = image.border;
            return 1;
        }
        if (std::string_view(kind) == "clip") {
            const host::SoundClip clip = catalogue.Synthesize(name);
            g_made.bytes.resize(clip.samples.size() * sizeof(std::int16_t));
            std::memcpy(g_made.bytes.data(), clip.samples.data(), g_made.bytes.size());
            return 1;
        }
    } catch (const std::exception&) {
        g_made = Made{};
    }
    return 0;
}
/// Where the last result's bytes are (in this copy's memory).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* cc_helper_bytes() {
    return g_made.bytes.data();
}
/// How many bytes the last result has.
EMSCRIPTEN_KEEPALIVE int cc_helper_size() {
    return static_cast<int>(g_made.bytes.size());
}
/// The last sprite's width, pixels.
EMSCRIPTEN_KEEPALIVE int cc_helper_width() {
    return g_made.width;
}
/// The last sprite's height, pixels.
EMSCRIPTEN_KEEPALIVE int cc_helper_height() {
    return g_made.height;
}
/// The last sprite's nine-slice border, pixels.
EMSCRIPTEN_KEEPALIVE int cc_helper_border() {
    return g_made.border;
}
}

#endif
