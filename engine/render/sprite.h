#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// A picture, cheap to copy. Its pixels are read and packed into an atlas when it is first drawn.
class Sprite {
public:
    struct Data;

    Sprite() = default;
    /// "fruit/melon" is the resource "art/fruit/melon.png". A missing or corrupt one is logged once
    /// and draws nothing.
    explicit Sprite(std::string_view name);
    /// From the bytes of a PNG or JPEG. Empty, with a log line, if they are neither or it is too large.
    static Sprite Decode(std::string_view bytes);

    explicit operator bool() const { return data_ != nullptr; }
    /// Empty for a decoded picture.
    const std::string& Name() const;
    /// In its own pixels.
    Vec2 Size() const;
    /// The left, bottom, right and top margins that keep their size when it is stretched.
    Vec4 Border() const;
    bool operator==(const Sprite&) const = default;

    /// For the renderer.
    static Sprite FromData(std::shared_ptr<Data> data);
    Data* GetData() const { return data_.get(); }

private:
    std::shared_ptr<Data> data_;
};

}  // namespace engine
