// Sprites drawn elsewhere (the browser page's helper worker): every sprite is asked for once, the
// scene's first; a frame that leaves one out asks for it again as urgent, once; pixels handed
// back (in texture order) become the texture and show their colour, and wrong or repeated ones
// are refused; a scene's sprites are whole once each has its texture; when the helper stops,
// what it did not hand back is drawn here.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/sprite_textures.hpp"

namespace {

using backends::sdl::InTextureOrder;
using backends::sdl::SpriteTextures;
using Need = SpriteTextures::Need;

// Three sprites of different sizes, each a flat colour; counts what it was asked to draw.
class ThreeSprites final : public host::AssetProvider {
  public:
    // Rests on Size giving 0 for a name it does not list, so the tests' "nothing" counts as no
    // sprite at all.
    bool HasSprite(std::string_view name) const override { return Size(name) > 0; }
    bool HasSound(std::string_view) const override { return false; }
    std::optional<float> VideoLength(std::string_view) const override { return std::nullopt; }
    // The order matters: once the scene's own sprite is taken out, the first test expects the
    // remaining requests as dot, then tile.
    std::vector<std::string> SpriteNames() const override { return {"dot", "tile", "wall"}; }
    std::vector<std::string> SoundNames() const override { return {}; }
    std::vector<std::string> VideoNames() const override { return {}; }
    host::Bitmap DrawSprite(std::string_view name) const override {
        // Counted before the bitmap is built, so a test can tell pixels made here from pixels
        // handed in through Deliver. The counter is mutable because DrawSprite is const.
        ++drawn;
        // The alpha is the lowest byte of the word, so 0x336699ff is opaque and Painted reads it
        // back as 0x336699.
        return Flat(Size(name), 0x336699ffu);
    }
    host::SoundClip Synthesize(std::string_view name) const override {
        throw std::invalid_argument(std::string(name));
    }
    const host::VideoClipInfo* Video(std::string_view) const override { return nullptr; }

    static int Size(std::string_view name) {
        return name == "dot" ? 2 : name == "tile" ? 8 : name == "wall" ? 16 : 0;
    }
    // Static and apart from DrawSprite, so tests can build the helper's bitmaps with it and leave
    // `drawn` untouched.
    static host::Bitmap Flat(int size, std::uint32_t colour) {
        host::Bitmap image;
        image.width = size;
        image.height = size;
        image.pixels.assign(static_cast<std::size_t>(size * size), colour);
        return image;
    }
    mutable int drawn = 0;
};

// The members are built in the order they are declared: the renderer needs the surface, and the
// sprites need both the renderer and the catalogue. Destruction runs the other way, so the sprites
// go before the renderer they use.
struct Fixture {
    backends::sdl::SurfaceHandle surface{
        SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGB888)};
    backends::sdl::RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    ThreeSprites catalogue;
    SpriteTextures sprites{renderer.get(), catalogue};
    std::vector<std::pair<std::string, Need>> asked;

    Fixture() {
        // The callback is set before DrawAhead, so the requests land in `asked`. It captures
        // `this`, so a Fixture must stay where it was built.
        sprites.DrawElsewhere(
            [this](const std::string& name, Need need) { asked.emplace_back(name, need); });
        sprites.DrawAhead({"wall"});
    }
    // The colour (0xRRGGBB) `sprite` paints at the top left corner when drawn there.
    std::uint32_t Painted(const backends::sdl::SpriteTexture& sprite) {
        const SDL_Rect dst{0, 0, sprite.width, sprite.height};
        SDL_RenderCopy(renderer.get(), sprite.texture, nullptr, &dst);
        // SDL may queue the copy; without the flush the surface could still hold its old pixels
        // when the next line reads them.
        SDL_RenderFlush(renderer.get());
        // The surface is RGB888, whose top byte carries no colour, so the mask leaves only
        // 0xRRGGBB.
        return *static_cast<const std::uint32_t*>(surface->pixels) & 0xffffffu;
    }
};

TEST(SpritesDrawnElsewhere, EachIsAskedForOnceTheScenesFirstAndNoneIsDrawnHere) {
    Fixture f;
    const std::vector<std::pair<std::string, Need>> expected = {
        {"wall", Need::Scene}, {"dot", Need::Later}, {"tile", Need::Later}};
    EXPECT_EQ(f.asked, expected);
    // With nothing handed back, pumping must neither fall back on the catalogue nor make a
    // texture.
    f.sprites.Pump(1.0);
    EXPECT_EQ(f.catalogue.drawn, 0);
    EXPECT_EQ(f.sprites.Ready(), 0);
}

TEST(SpritesDrawnElsewhere, AFrameLeavingOneOutAsksForItAsUrgentOnce) {
    Fixture f;
    // Drops the three requests made by the constructor, so only those caused by Get are compared.
    f.asked.clear();
    EXPECT_EQ(f.sprites.Get("tile"), nullptr);
    EXPECT_EQ(f.sprites.Get("tile"), nullptr);
    // An unknown name gives null as well, but must add no request.
    EXPECT_EQ(f.sprites.Get("nothing"), nullptr);
    const std::vector<std::pair<std::string, Need>> expected = {{"tile", Need::Now}};
    EXPECT_EQ(f.asked, expected);
    EXPECT_EQ(f.catalogue.drawn, 0);
}

TEST(SpritesDrawnElsewhere, PixelsHandedBackBecomeTheTextureAndBadOnesAreRefused) {
    Fixture f;
    host::Bitmap shortOne = ThreeSprites::Flat(8, 0xffffffffu);
    // Leaves 63 pixels for a bitmap that still claims 8 x 8 = 64.
    shortOne.pixels.pop_back();
    EXPECT_FALSE(f.sprites.Deliver("tile", shortOne)) << "fewer pixels than width x height";
    EXPECT_FALSE(f.sprites.Deliver("tile", host::Bitmap{})) << "no pixels";
    EXPECT_FALSE(f.sprites.Deliver("nothing", ThreeSprites::Flat(8, 0))) << "no such sprite";
    // Red, green and blue all differ in 0xff8000ff, so a mix-up of the channel order would show in
    // the painted colour below.
    EXPECT_TRUE(f.sprites.Deliver("tile", InTextureOrder(ThreeSprites::Flat(8, 0xff8000ffu))));
    // Comes before any Pump, so the first delivery has to be remembered even while its texture may
    // still be unmade.
    EXPECT_FALSE(f.sprites.Deliver("tile", ThreeSprites::Flat(8, 0))) << "handed back twice";
    f.sprites.Pump(1.0);
    EXPECT_EQ(f.sprites.Ready(), 1);
    const backends::sdl::SpriteTexture* tile = f.sprites.Get("tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->width, 8);
    EXPECT_EQ(tile->height, 8);
    EXPECT_EQ(f.Painted(*tile), 0xff8000u) << std::hex << "the colour it was handed";
    EXPECT_EQ(f.sprites.Get("dot"), nullptr) << "not handed back yet";
    EXPECT_EQ(f.catalogue.drawn, 0);
}

TEST(SpritesDrawnElsewhere, AScenesSpritesAreWholeOnceEachHasItsTextureAndTheMissingAreHurried) {
    Fixture f;
    // The wall was already requested as Need::Scene; clearing the list shows that Whole asks for
    // it again, now as Need::Now.
    f.asked.clear();
    EXPECT_TRUE(f.sprites.Whole({})) << "nothing to show";
    EXPECT_TRUE(f.sprites.Whole({"nothing"})) << "no such sprite: it can never come";
    EXPECT_FALSE(f.sprites.Whole({"wall", "tile"}));
    EXPECT_FALSE(f.sprites.Whole({"wall", "tile"}));
    const std::vector<std::pair<std::string, Need>> hurried = {{"wall", Need::Now},
                                                               {"tile", Need::Now}};
    EXPECT_EQ(f.asked, hurried) << "each missing one asked for as urgent, once";
    // Colour 0 will do, as this test looks only at which textures exist, not at what they paint.
    ASSERT_TRUE(f.sprites.Deliver("wall", ThreeSprites::Flat(16, 0)));
    EXPECT_FALSE(f.sprites.Whole({"wall", "tile"})) << "the tile is still missing";
    ASSERT_TRUE(f.sprites.Deliver("tile", ThreeSprites::Flat(8, 0)));
    EXPECT_TRUE(f.sprites.Whole({"wall", "tile"}));
    EXPECT_EQ(f.sprites.Ready(), 2) << "their textures made at once, not at the next Pump";
    EXPECT_EQ(f.catalogue.drawn, 0);
}

TEST(SpritesDrawnElsewhere, WhenTheHelperStopsTheRestIsDrawnHere) {
    Fixture f;
    // Handed over but not pumped yet, so the Pump below has to finish this one from its delivered
    // pixels and draw only the tile and the wall: three ready, two drawn.
    ASSERT_TRUE(f.sprites.Deliver("dot", ThreeSprites::Flat(2, 0)));
    EXPECT_EQ(f.sprites.Get("wall"), nullptr);
    f.sprites.DrawHere();
    f.sprites.Pump(10.0);
    EXPECT_EQ(f.sprites.Ready(), 3);
    EXPECT_EQ(f.catalogue.drawn, 2) << "the two it did not hand back";
    const backends::sdl::SpriteTexture* wall = f.sprites.Get("wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(f.Painted(*wall), 0x336699u) << std::hex << "the catalogue's colour, drawn here";
    // The tile got its texture in the Pump above, so the helper's late pixels must not replace it.
    EXPECT_FALSE(f.sprites.Deliver("tile", ThreeSprites::Flat(8, 0))) << "drawn here meanwhile";
}

}  // namespace
