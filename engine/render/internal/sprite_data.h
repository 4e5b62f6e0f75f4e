#pragma once

#include <optional>
#include <string>

#include "engine/render/internal/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// Where a sprite's pixels come from: a resource, the bytes of a file, or the engine itself.
struct Sprite::Data : std::enable_shared_from_this<Data> {
    std::string name;
    std::string fileBytes;
    std::optional<render::Bitmap> generated;

    /// Its size is zero for a missing picture.
    const render::PictureHeader& Header();
    /// Empty for a missing or corrupt picture, which is logged once.
    std::optional<render::Bitmap> LoadPixels();
    /// LoadPixels in two halves, so that the decoding between them can be done on another thread.
    /// First the bytes to decode, none for a picture that is known to be missing or corrupt.
    /// Not for a generated picture.
    std::optional<std::string> EncodedPixels();
    /// Then what LoadPixels returns, given what the bytes decoded to.
    std::optional<render::Bitmap> Decoded(std::optional<render::Bitmap> bitmap);

    render::PictureHeader header;
    /// The revision of the resources that `header` and `unusable` were found in.
    std::optional<int> revision;
    bool unusable = false;
};

namespace render {

/// White, and fading out towards its rim.
const Sprite& SoftDot();
/// White, and fading out towards its top and bottom.
const Sprite& SoftBand();

}  // namespace render
}  // namespace engine
