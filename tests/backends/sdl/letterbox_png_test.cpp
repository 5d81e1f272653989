// The letterbox keeps 16:9 in any window and maps points both ways; PNG files written for
// screenshots read back to the same pixels, and broken files give errors naming the cause.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

#include "backends/sdl/letterbox.hpp"
#include "backends/sdl/png_file.hpp"

namespace {

using backends::sdl::Letterbox;

// Each window goes through For, and its scale and offsets are compared with hand-worked values
// before points are mapped through the same box. The logical picture is 1920 by 1080: at 2400x1080
// the height limits the scale to 1, and the 480 spare columns split into 240 on each side.
TEST(Letterbox, BarsGoOnTheLongSideAndPointsMapBothWays) {
    struct Case {
        int w;
        int h;
        float scale;
        float offsetX;
        float offsetY;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f, 0.0f, 0.0f},  // exact
        {1280, 720, 2.0f / 3.0f, 0.0f, 0.0f},
        {2400, 1080, 1.0f, 240.0f, 0.0f},  // wider: bars left and right
        {1920, 1440, 1.0f, 0.0f, 180.0f},  // taller: bars above and below
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::For(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.offset.x, c.offsetX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.offset.y, c.offsetY) << c.w << "x" << c.h;
        // The logical bottom-left corner is the output's lower-left corner of the picture.
        const host::Vec2 corner = box.ToOutput({0.0f, 0.0f});
        // Logical y grows upward and output y downward, so logical zero lands at the window height
        // less the lower bar: 1440 - 180 = 1260 in the tallest case.
        EXPECT_FLOAT_EQ(corner.x, c.offsetX);
        EXPECT_FLOAT_EQ(corner.y, static_cast<float>(c.h) - c.offsetY);
        // An off-centre point with unequal coordinates shows a swapped axis or a missed flip. The
        // 2/3 scale is inexact in floats, hence the tolerance.
        const host::Vec2 back = box.ToLogical(box.ToOutput({700.0f, 520.0f}));
        EXPECT_NEAR(back.x, 700.0f, 1e-3f);
        EXPECT_NEAR(back.y, 520.0f, 1e-3f);
    }
}

TEST(PngFile, WrittenPicturesReadBackUnchanged) {
    backends::sdl::RgbaPicture picture;
    picture.width = 37;
    picture.height = 11;
    for (int i = 0; i < picture.width * picture.height * 4; ++i) {
        // The values repeat every 251 bytes while a row holds 148, so shifted rows or swapped
        // channels would change the comparison. The first pixel is 0, 138, 25, 163, so alpha
        // varies too.
        picture.bytes.push_back(static_cast<std::uint8_t>((i * 7919) % 251));
    }
    const std::string path = std::string(CC_TEST_OUT) + "/png_round_trip.png";
    // WritePng throws when the folder is missing, so it has to exist first.
    std::filesystem::create_directories(CC_TEST_OUT);
    backends::sdl::WritePng(path, picture);
    const backends::sdl::RgbaPicture back = backends::sdl::ReadPng(path);
    EXPECT_EQ(back.width, picture.width);
    EXPECT_EQ(back.height, picture.height);
    EXPECT_EQ(back.bytes, picture.bytes);
}

TEST(PngFile, ErrorsNameTheFileAndTheCause) {
    const std::string dir = std::string(CC_TEST_OUT);
    std::filesystem::create_directories(dir);
    backends::sdl::RgbaPicture one{1, 1, {1, 2, 3, 4}};
    // Caught by hand because the message is checked as well as the type.
    try {
        backends::sdl::WritePng(dir + "/no/such/folder/x.png", one);
        FAIL() << "wrote into a missing folder";
    } catch (const backends::sdl::PngError& e) {
        EXPECT_NE(std::string(e.what()).find(": its folder does not exist"), std::string::npos)
            << e.what();
    }
    const std::string text = dir + "/not_a_png.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // ReadPng opens it.
    std::ofstream(text) << "hello";
    EXPECT_THROW(backends::sdl::ReadPng(text), backends::sdl::PngError);
    // A real PNG cut short loses its pixel data.
    const std::string good = dir + "/cut.png";
    backends::sdl::RgbaPicture big{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)};
    backends::sdl::WritePng(good, big);
    // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 bytes of the
    // chunk before it.
    std::filesystem::resize_file(good, std::filesystem::file_size(good) - 20);
    EXPECT_THROW(backends::sdl::ReadPng(good), backends::sdl::PngError);
    // A 2 by 2 RGBA picture needs 16 bytes and this one has 3.
    backends::sdl::RgbaPicture wrong{2, 2, {1, 2, 3}};
    EXPECT_THROW(backends::sdl::WritePng(dir + "/wrong.png", wrong), backends::sdl::PngError);
}

}  // namespace

namespace {

// The chunk `type` of a PNG file's bytes (empty when it has none).
std::vector<std::uint8_t> Chunk(const std::vector<std::uint8_t>& file, const std::string& type) {
    // Chunks start after the 8-byte PNG signature.
    std::size_t pos = 8;
    // Every chunk has 12 bytes around its data: length, type and checksum, four each.
    while (pos + 12 <= file.size()) {
        // The length is stored big-endian; widening to unsigned first keeps the shift by 24 out of
        // the sign bit.
        const std::uint32_t length = (std::uint32_t{file[pos]} << 24) |
                                     (std::uint32_t{file[pos + 1]} << 16) |
                                     (std::uint32_t{file[pos + 2]} << 8) | file[pos + 3];
        if (std::string(file.begin() + static_cast<std::ptrdiff_t>(pos + 4),
                        file.begin() + static_cast<std::ptrdiff_t>(pos + 8)) == type) {
            // The first match wins, so the IDAT check below needs the pixel data in a single
            // chunk.
            return {file.begin() + static_cast<std::ptrdiff_t>(pos + 8),
                    file.begin() + static_cast<std::ptrdiff_t>(pos + 8 + length)};
        }
        // For example, the 13-byte IHDR at 8 leads to the next chunk at 33.
        pos += 12 + length;
    }
    return {};
}

TEST(PngFile, PalettePicturesKeepTheirColoursAndIndicesAndBadOnesAreRefused) {
    backends::sdl::PalettePicture picture;
    picture.width = 3;
    picture.height = 2;
    picture.palette = {10, 20, 30, 200, 100, 50, 0, 255, 0};
    picture.indices = {0, 1, 2, 2, 1, 0};
    const std::string path = std::string(CC_TEST_OUT) + "/png_palette.png";
    std::filesystem::create_directories(CC_TEST_OUT);
    backends::sdl::WritePng(path, picture);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    const std::vector<std::uint8_t> header = Chunk(file, "IHDR");
    // Fatal, because bytes 8 and 9 are read next.
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(header[8], 8);  // bits per index
    EXPECT_EQ(header[9], 3);  // palette colour type
    EXPECT_EQ(Chunk(file, "PLTE"), picture.palette);
    const std::vector<std::uint8_t> packed = Chunk(file, "IDAT");
    // Two rows, each one filter byte followed by three indices.
    std::vector<std::uint8_t> rows(2 * (1 + 3));
    // Holds the buffer's capacity going in and the unpacked length coming out.
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, packed.data(), packed.size()), Z_OK);
    // The leading 0 of each row means no filter, so the indices appear as given.
    EXPECT_EQ(rows, (std::vector<std::uint8_t>{0, 0, 1, 2, 0, 2, 1, 0}));

    struct Bad {
        const char* why;
        backends::sdl::PalettePicture picture;
    };
    backends::sdl::PalettePicture pastPalette = picture;
    // Three colours allow indices 0 to 2, so 3 is the first one outside.
    pastPalette.indices[4] = 3;
    backends::sdl::PalettePicture noPalette = picture;
    noPalette.palette.clear();
    backends::sdl::PalettePicture tooMany = picture;
    // One colour more than an 8-bit index can reach, in whole triples so that only the count is
    // wrong.
    tooMany.palette.assign(257 * 3, 0);
    backends::sdl::PalettePicture shortRows = picture;
    shortRows.indices.pop_back();
    for (const Bad& bad :
         {Bad{"an index past the palette", pastPalette}, Bad{"no palette", noPalette},
          Bad{"257 colours", tooMany}, Bad{"too few indices", shortRows}}) {
        EXPECT_THROW(backends::sdl::WritePng(path + ".bad", bad.picture), backends::sdl::PngError)
            << bad.why;
        // The check must come before the file is created; all four cases share this path, so a
        // leftover from one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(path + ".bad")) << bad.why;
    }
}

}  // namespace
