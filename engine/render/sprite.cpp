/*
 * Serves pictures through shared data that is read only when asked for. The pixels come from one
 * of three sources: a computed bitmap, the resource with the data's name, or a kept copy of
 * encoded bytes. Named data goes through Header(), which reads again when the resource revision
 * moves on and sets `unusable` on failure; pixel loading then gives up quietly until the next
 * revision.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/core/log.h"
#include "engine/device/resources.h"
#include "engine/render/internal/sprite_data.h"
#include "engine/render/png.h"

namespace engine {
namespace {

std::optional<std::string> ReadArt(const std::string& name) {
    return Resources::Read("art/" + name + ".png");
}

/// A white picture whose opacity falls off with `distance`, which takes a place in -1..1.
Sprite Glow(float (*distance)(Vec2), float solidShare) {
    constexpr int kSide = 64;
    render::Bitmap bitmap({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Spreads the pixels so that the outermost lie right on the edge: x = 63 gives 63 / 63
            // * 2 - 1 = 1.
            const Vec2 place = Vec2(x, y) / (kSide - 1.0f) * 2.0f - 1.0f;
            // All four channels fall together, so the colour is already multiplied by the opacity.
            // With a `solidShare` of 0.25, distance 0.625 is halfway down and gives about 127.
            bitmap.At(x, y) = Vec4(255 * (1 - glm::smoothstep(solidShare, 1.0f, distance(place))));
        }
    }
    auto data = std::make_shared<Sprite::Data>();
    data->header.size = bitmap.size;
    data->generated = std::move(bitmap);
    return Sprite::FromData(std::move(data));
}

}  // namespace

const render::PictureHeader& Sprite::Data::Header() {
    if (name.empty() || revision == Resources::Revision()) return header;
    // Noted before the read, so that a failure is not retried until the next revision.
    revision = Resources::Revision();
    const auto bytes = ReadArt(name);
    const auto found = bytes ? render::ReadPictureHeader(*bytes) : std::nullopt;
    if (bytes && !found) Log::Error("The picture \"{}\" is corrupt or too large", name);
    header = found.value_or(render::PictureHeader{});
    unusable = !found;
    return header;
}

std::optional<render::Bitmap> Sprite::Data::LoadPixels() {
    if (generated) return generated;
    const auto bytes = EncodedPixels();
    return Decoded(bytes ? render::DecodePicture(*bytes) : std::nullopt);
}

std::optional<std::string> Sprite::Data::EncodedPixels() {
    if (name.empty()) return fileBytes;
    // Called for its effect: it brings `unusable` up to date before the test below.
    Header();
    if (unusable) return std::nullopt;
    return ReadArt(name).value_or("");
}

std::optional<render::Bitmap> Sprite::Data::Decoded(std::optional<render::Bitmap> bitmap) {
    if (name.empty() || bitmap || unusable) return bitmap;
    // A sound header can precede broken pixels. The mark stops EncodedPixels() from here on, so
    // this is logged once a revision.
    unusable = true;
    Log::Error("The picture \"{}\" is corrupt", name);
    return bitmap;
}

Sprite::Sprite(std::string_view name) {
    // Entries stay for the whole run, so sprites of one name share one Data and compare equal.
    static std::map<std::string, std::shared_ptr<Data>, std::less<>> byName;
    if (name.empty()) return;
    auto known = byName.find(name);
    if (known == byName.end()) {
        known = byName.emplace(name, std::make_shared<Data>()).first;
        known->second->name = name;
    }
    data_ = known->second;
}

Sprite Sprite::Decode(std::string_view bytes) {
    // Decoded only to check the bytes and learn the size; LoadPixels() decodes them again.
    const auto bitmap = render::DecodePicture(bytes);
    if (!bitmap) {
        Log::Warning("A picture of {} bytes is no PNG or JPEG, is corrupt, or has a side of over {} pixels",
                     bytes.size(), render::kLargestPictureSide);
        return {};
    }
    auto data = std::make_shared<Data>();
    data->fileBytes = bytes;
    data->header.size = bitmap->size;
    return FromData(std::move(data));
}

Sprite Sprite::FromData(std::shared_ptr<Data> data) {
    Sprite sprite;
    sprite.data_ = std::move(data);
    return sprite;
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

Vec2 Sprite::Size() const {
    return data_ ? Vec2(data_->Header().size) : Vec2{};
}

Vec4 Sprite::Border() const {
    return data_ ? data_->Header().border : Vec4{};
}

std::string ToPng(const Sprite& sprite) {
    Sprite::Data* data = sprite.GetData();
    if (!data) return {};
    // The file itself where there is one, because encoding drops the alpha channel.
    if (!data->name.empty()) return ReadArt(data->name).value_or("");
    // A JPEG or a computed picture falls through and is encoded.
    if (data->fileBytes.starts_with("\x89PNG")) return data->fileBytes;
    const auto bitmap = data->LoadPixels();
    return bitmap ? render::EncodePng(*bitmap).value_or("") : "";
}

const Sprite& render::SoftDot() {
    static const Sprite dot = Glow([](Vec2 place) { return glm::length(place); }, 0.25f);
    return dot;
}

const Sprite& render::SoftBand() {
    // Looks at the height alone, so each row has a single opacity.
    static const Sprite band = Glow([](Vec2 place) { return std::abs(place.y); }, 0.45f);
    return band;
}

}  // namespace engine
