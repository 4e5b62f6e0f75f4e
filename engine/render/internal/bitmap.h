#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/math.h"

namespace engine::render {

using Pixel = glm::u8vec4;

/// Pixels whose colour is already multiplied by their alpha, bottom row first.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 pixelSize) : size(pixelSize), pixels(size.x * size.y) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Half as large, rounded up.
    Bitmap Halved() const;
    /// With its outermost pixels repeated once all round.
    Bitmap WithGutter() const;
};

/// What a picture file says of itself ahead of its pixels.
struct PictureHeader {
    glm::ivec2 size{0};
    /// The nine-slice margins: left, bottom, right, top.
    Vec4 border;
};

inline constexpr int kLargestPictureSide = 4096;

/// Empty unless `bytes` begin a PNG or JPEG no larger than kLargestPictureSide.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);
/// Empty as above, and for a corrupt picture.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
/// Drops the alpha channel. Empty if it fails.
std::optional<std::string> EncodePng(const Bitmap& bitmap);

}  // namespace engine::render
