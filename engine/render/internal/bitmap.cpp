/*
 * Turns PNG and JPEG bytes into bitmaps of premultiplied colour, and bitmaps back into PNG.
 * Decoding first reads the size from the raw header and refuses what is out of range, then lets
 * SDL_image decode and compares the surface's size with the header's. SDL keeps the top row first
 * and a bitmap the bottom row first, so both directions flip the rows. Halving and adding a gutter
 * build new bitmaps and leave their source as it was.
 */
#include "engine/render/internal/bitmap.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <SDL_image.h>

namespace engine::render {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

/// Bytes past the end are left out.
std::uint32_t BigEndian(std::string_view bytes, size_t offset, size_t length) {
    // The offset is clamped because substr throws beyond the end. Each byte goes in as unsigned,
    // or one of 0x80 and above would fill the higher bits with ones. Bytes 01 2C give 1 << 8 |
    // 0x2C = 300.
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

PictureHeader ReadPngHeader(std::string_view bytes) {
    // A PNG starts with an 8-byte signature, then the header chunk's length and type, 4 bytes
    // each, so the width lies at 16. With 13 bytes of data and a 4-byte checksum that chunk ends
    // at 33.
    constexpr size_t kSizeOffset = 16;
    constexpr size_t kSecondChunkOffset = 33;
    constexpr auto kBorderChunk = "tEXtborder\0"sv;

    PictureHeader header{{BigEndian(bytes, kSizeOffset, 4), BigEndian(bytes, kSizeOffset + 4, 4)}};
    // Skips the second chunk's length, so that the view starts at its type. Only a border text in
    // this very chunk is found; further on it is ignored.
    const std::string_view chunk = bytes.substr(std::min(kSecondChunkOffset + 4, bytes.size()));
    if (chunk.starts_with(kBorderChunk)) {
        // Counted from the chunk's type: 4 bytes for the type, then the data. For the text "1 2 3
        // 4" the data is 7 + 7 = 14 bytes long and the end is 18; less the 11 bytes of
        // kBorderChunk, 7 remain. The maximum below keeps a length that is too small from making
        // the second substr throw.
        const size_t chunkEnd = size_t{4} + BigEndian(bytes, kSecondChunkOffset, 4);
        const std::string text(
            chunk.substr(0, std::max(chunkEnd, kBorderChunk.size())).substr(kBorderChunk.size()));
        Vec4& border = header.border;
        // sscanf needs a terminated string, hence the copy. If fewer than four numbers are read,
        // those that were are dropped too.
        if (std::sscanf(text.c_str(), "%f %f %f %f", &border.x, &border.y, &border.z, &border.w) != 4)
            border = {};
    }
    return header;
}

// Walks the segments after the 2-byte start marker until one describes the frame. The walk ends at
// a byte other than 0xFF, and past the end BigEndian gives 0, so a truncated file ends it too. The
// empty header returned then is refused for its size.
PictureHeader ReadJpegHeader(std::string_view bytes) {
    size_t offset = 2;
    while (BigEndian(bytes, offset, 1) == 0xFF) {
        const std::uint32_t marker = BigEndian(bytes, offset + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        // After the marker come the length (2 bytes) and the sample precision (1), then the height
        // ahead of the width.
        if (startsFrame) return {{BigEndian(bytes, offset + 7, 2), BigEndian(bytes, offset + 5, 2)}};
        const bool isPadding = marker == 0xFF;
        // A segment's length counts its own two bytes but not the marker's: a segment at 2 with
        // length 16 is followed by one at 20. A marker may be preceded by any number of 0xFF
        // bytes, which are passed one at a time.
        offset += isPadding ? 1 : 2 + BigEndian(bytes, offset + 2, 2);
    }
    return {};
}

Pixel Premultiplied(const std::uint8_t* rgba) {
    const std::uint8_t alpha = rgba[3];
    // Most pixels of art are wholly opaque or wholly clear, and the sum below leaves those as they are.
    if (alpha == 255) return Pixel(rgba[0], rgba[1], rgba[2], 255);
    if (alpha == 0) return Pixel(0);
    // Adding 127 rounds to the nearest: 3 at alpha 128 is 384 / 255, about 1.5, and becomes 511 /
    // 255 = 2 instead of 1.
    const auto scaled = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    return Pixel(scaled(rgba[0]), scaled(rgba[1]), scaled(rgba[2]), alpha);
}

/// Rows of the decoded picture, top first, into `bitmap`, bottom first.
void CopyRows(const SDL_Surface& surface, Bitmap& bitmap) {
    // DecodePicture lets only RGBA32 and RGB24 through, so without alpha a pixel is three bytes.
    const bool hasAlpha = surface.format->format == SDL_PIXELFORMAT_RGBA32;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are found by the pitch, since SDL may pad them beyond the width.
        const auto* source = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        Pixel* target = &bitmap.At(0, surface.h - 1 - y);
        if (hasAlpha) {
            for (int x = 0; x < surface.w; ++x) target[x] = Premultiplied(source + 4 * x);
        } else {
            for (int x = 0; x < surface.w; ++x, source += 3)
                target[x] = Pixel(source[0], source[1], source[2], 255);
        }
    }
}

}  // namespace

Bitmap Bitmap::Halved() const {
    // A side of 5 becomes 3 and a side of 1 stays 1. Where the side is odd, the last row or column
    // is paired with itself.
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const Pixel* lower = &At(0, 2 * y);
        const Pixel* upper = &At(0, std::min(2 * y + 1, size.y - 1));
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, size.x - 1);
            using Sum = glm::u16vec4;
            // Four channels of 255 add up to 1020, which a byte cannot hold. The 2 added below
            // rounds: 255, 255, 0 and 0 give 512 / 4 = 128.
            const Sum sum = Sum(lower[left]) + Sum(lower[right]) + Sum(upper[left]) + Sum(upper[right]);
            half.At(x, y) = (sum + Sum(2)) / Sum(4);
        }
    }
    return half;
}

Bitmap Bitmap::WithGutter() const {
    Bitmap padded(size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        // The clamp makes the first and the last padded row repeat their neighbours, and the
        // corners get the corner pixels. The bitmap must have at least one pixel.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, size.y - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, size.x, &padded.At(1, y));
        padded.At(size.x + 1, y) = row[size.x - 1];
    }
    return padded;
}

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
    PictureHeader header;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) header = ReadPngHeader(bytes);
    if (bytes.starts_with("\xFF\xD8")) header = ReadJpegHeader(bytes);
    // Also refuses bytes of neither format, whose size is still 0, and sides too large for an int,
    // which turn negative.
    const auto fits = [](int side) { return side > 0 && side <= kLargestPictureSide; };
    if (!fits(header.size.x) || !fits(header.size.y)) return std::nullopt;
    return header;
}

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    // The header goes first: a few bytes can ask the decoder for gigabytes.
    const auto header = ReadPictureHeader(bytes);
    if (!header) return std::nullopt;
    // The final 1 has SDL_image close the stream, whether or not it can decode the picture.
    Surface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    const auto isCopiedAsItIs = [](Uint32 format) {
        return format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_RGB24;
    };
    if (surface && !isCopiedAsItIs(surface->format->format)) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed load and a failed conversion alike. The sizes must agree because the bitmap
    // is made to the header's size while CopyRows goes by the surface's.
    if (!surface || glm::ivec2(surface->w, surface->h) != header->size) return std::nullopt;

    Bitmap bitmap(header->size);
    CopyRows(*surface, bitmap);
    return bitmap;
}

std::optional<std::string> EncodePng(const Bitmap& bitmap) {
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.size.x, bitmap.size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) return std::nullopt;
    // Copies the colour as it is stored, still multiplied by alpha.
    for (int y = 0; y < surface->h; ++y) {
        auto* target = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x)
            std::copy_n(&bitmap.At(x, surface->h - 1 - y).r, 3, target + 3 * x);
    }

    // Four bytes a pixel and a page for the chunks hold even a picture that does not compress at all.
    std::string bytes(bitmap.pixels.size() * sizeof(Pixel) + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    // The 0 leaves the stream open, because its position is still needed to tell how many bytes
    // were written.
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return saved ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace engine::render
