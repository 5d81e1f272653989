/*
 * Writes RGBA and palette pictures as PNG files and reads RGBA ones back. Both writers check the
 * picture, put a filter byte before each row and leave compression, chunk framing and the file
 * itself to WriteChunks. The reader walks the chunks, gathers the compressed data, inflates it in
 * one go and undoes the row filters from top to bottom. Failures found on the way are thrown as
 * PngError.
 */
#include "backends/sdl/png_file.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "host/scene/text_file.hpp"

namespace backends::sdl {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// PNG stores numbers with the high byte first; shifting gives that order on any processor. 258
// becomes 0, 0, 1, 2.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t GetU32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4],
              const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum covers the type and the data; hence
    // start is taken after the length is written.
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

// Picks whichever of left (a), up (b) and upper left (c) lies nearest to a + b - c. With a=50,
// b=60, c=50 the estimate is 60, so b is chosen. Ties go to a, then b; the format fixes this
// order, and another one would decode wrong pixels.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

}  // namespace

namespace {

// Deflates `raw` (filtered rows) and writes the file of the given header fields and chunks.
void WriteChunks(const std::string& path, int width, int height, std::uint8_t colourType,
                 const std::vector<std::uint8_t>& raw, const std::vector<std::uint8_t>& palette,
                 int level) {
    // compressBound gives the largest size the result can have. compress2 then overwrites
    // packedSize with the real size, to which the buffer is cut below.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), level) !=
        Z_OK) {
        throw PngError(path + ": compressing the picture failed");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> file(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // 8 bits, the colour type, deflate, filters, no interlace.
    header.insert(header.end(), {8, colourType, 0, 0, 0});
    PutChunk(file, "IHDR", header);
    // Only the palette writer passes a palette. The format wants it ahead of the pixel data, so
    // the order of these calls matters.
    if (!palette.empty()) {
        PutChunk(file, "PLTE", palette);
    }
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    // WriteFileWhole reports failure as a non-empty text, which becomes the error's message.
    if (const std::string why = host::WriteFileWhole(
            path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
        !why.empty()) {
        throw PngError(why);
    }
}

}  // namespace

void WritePng(const std::string& path, const RgbaPicture& picture) {
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4u;
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bytes.size() != stride * static_cast<std::size_t>(picture.height)) {
        throw PngError(path + ": the picture to write has no pixels or the wrong byte count");
    }
    // Each row is filtered with "Sub" (the difference to the pixel on the left), which shrinks
    // the flat areas of a game screen a lot and costs next to nothing.
    std::vector<std::uint8_t> raw;
    // Each row takes one byte more than its pixels, for the filter type.
    raw.reserve((stride + 1u) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* row = picture.bytes.data() + stride * static_cast<std::size_t>(y);
        raw.push_back(1);
        for (std::size_t i = 0; i < stride; ++i) {
            // The difference is taken per channel, four bytes back, and wraps modulo 256: 4 after
            // 250 is stored as 10, and the reader gets 10 + 250 = 260, which is 4 again. The first
            // pixel has no left neighbour and is stored as it is.
            raw.push_back(static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
        }
    }
    WriteChunks(path, picture.width, picture.height, 6, raw, {}, 6);
}

void WritePng(const std::string& path, const PalettePicture& picture) {
    const std::size_t colours = picture.palette.size() / 3u;
    const auto pixels =
        static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    // A palette holds three bytes per colour, and each index must lie below the colour count: 6
    // bytes make 2 colours, so index 1 passes and 2 is refused. One byte cannot index more than
    // 256 colours.
    if (picture.width <= 0 || picture.height <= 0 || picture.indices.size() != pixels ||
        picture.palette.size() % 3u != 0 || colours == 0 || colours > 256 ||
        std::any_of(picture.indices.begin(), picture.indices.end(),
                    [colours](std::uint8_t i) { return i >= colours; })) {
        throw PngError(path +
                       ": the picture to write has no pixels, the wrong byte count or an "
                       "index past its palette");
    }
    // Indices are no gradient: rows go unfiltered.
    std::vector<std::uint8_t> raw;
    raw.reserve(pixels + static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        const auto row = picture.indices.begin() + static_cast<std::ptrdiff_t>(y) *
                                                       static_cast<std::ptrdiff_t>(picture.width);
        raw.insert(raw.end(), row, row + picture.width);
    }
    // Icons are written once per build: the smallest file is worth the time.
    WriteChunks(path, picture.width, picture.height, 3, raw, picture.palette, 9);
}

// Reads only the kind of file the RGBA writer makes, but accepts all five row filters and pixel
// data split over several chunks.
RgbaPicture ReadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw PngError(path + ": cannot open the file");
    }
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    if (file.size() < 8 || std::memcmp(file.data(), kSignature.data(), 8) != 0) {
        throw PngError(path + ": not a PNG file");
    }
    RgbaPicture picture;
    std::vector<std::uint8_t> packed;
    std::size_t pos = 8;
    // A chunk takes 12 bytes besides its data: length, type and checksum, four each.
    while (pos + 12 <= file.size()) {
        const std::uint32_t length = GetU32(&file[pos]);
        if (pos + 12 + length > file.size()) {
            throw PngError(path + ": a chunk runs past the end of the file");
        }
        const std::string type(reinterpret_cast<const char*>(&file[pos + 4]), 4);
        const std::uint8_t* data = &file[pos + 8];
        if (type == "IHDR") {
            // The length is tested first, so the bytes after it are read only when they belong to
            // the header. Byte 8 is the bit depth, 9 the colour type and 12 the interlace method.
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) {
                throw PngError(path + ": only 8-bit RGBA PNGs without interlacing are read");
            }
            picture.width = static_cast<int>(GetU32(data));
            picture.height = static_cast<int>(GetU32(data + 4));
        } else if (type == "IDAT") {
            // The pieces form one compressed stream, so they are joined in file order before
            // inflating.
            packed.insert(packed.end(), data, data + length);
        } else if (type == "IEND") {
            break;
        }
        // Chunks of other types are stepped over.
        pos += 12 + length;
    }
    if (picture.width <= 0 || picture.height <= 0) {
        throw PngError(path + ": no image header");
    }
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4u;
    std::vector<std::uint8_t> raw((stride + 1u) * static_cast<std::size_t>(picture.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The buffer is exactly as big as the header calls for. More data makes uncompress fail; less
    // is caught by comparing rawSize.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) !=
            Z_OK ||
        rawSize != raw.size()) {
        throw PngError(path + ": the pixel data is damaged");
    }
    picture.bytes.resize(stride * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t filter = raw[(stride + 1u) * static_cast<std::size_t>(y)];
        const std::uint8_t* src = &raw[(stride + 1u) * static_cast<std::size_t>(y) + 1u];
        std::uint8_t* row = &picture.bytes[stride * static_cast<std::size_t>(y)];
        // Neighbours are taken from the finished output, not from the filtered data, so rows must
        // be decoded from the top and bytes from the left. Neighbours outside the picture count as
        // 0.
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = up != nullptr ? up[i] : 0;
            const int c = (up != nullptr && i >= 4) ? up[i - 4] : 0;
            int predictor = 0;
            switch (filter) {
                case 0:
                    break;
                case 1:
                    predictor = a;
                    break;
                case 2:
                    predictor = b;
                    break;
                case 3:
                    predictor = (a + b) / 2;
                    break;
                case 4:
                    predictor = Paeth(a, b, c);
                    break;
                default:
                    throw PngError(path + ": unknown row filter " + std::to_string(filter));
            }
            // The cast wraps modulo 256, which undoes the wrapping of the filter.
            row[i] = static_cast<std::uint8_t>(src[i] + predictor);
        }
    }
    return picture;
}

}  // namespace backends::sdl
