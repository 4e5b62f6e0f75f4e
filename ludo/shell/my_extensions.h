#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

/// Small conversions that Ludo's screens share.
namespace qo::ludo::MyExtensions {

/// An id that names no picture changes nothing.
void SetAvatar(engine::Ref<engine::Image> image, int avatarId);

/// The picture as a PNG.
std::string ToBase64String(const engine::Sprite& texture);
// Both are empty for what is no picture.
engine::Sprite ToTexture(std::string_view base64);
engine::Sprite FromBytesToTexture(std::string_view bytes);

inline bool ToBoolean(int value) {
    return value != 0;
}
bool IsPointerOverUIObject();
/// Cuts towards zero after that many decimals.
float RoundOff(float value, int digits);
/// "FF8000".
std::string ColorToHex(engine::Color color);
/// Throws unless `hex` begins with six hexadecimal digits.
engine::Color HexToColor(std::string_view hex);
std::string ToPercentString(int value);
std::string ToPercentString(float value);
/// "£ 1,234,567".
std::string ToPoundCurrency(std::int64_t amount);
/// Throws unless `amount` is a whole number.
std::string ToPoundCurrency(std::string_view amount);
std::string RemoveEquals(std::string text);

/// Of UTF-8 text.
int CharacterCount(std::string_view text);
/// "999", "1K", "1M".
std::string Abbreviated(int number);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// The one of `values` whose NameOf is `text`, in any case. Throws for a text that names none.
template <class T>
T ToEnum(std::string_view text, T defaultValue, std::initializer_list<T> values) {
    if (text.empty()) return defaultValue;
    for (const T value : values) {
        if (EqualsIgnoringCase(NameOf(value), text)) return value;
    }
    throw std::invalid_argument("No value is named " + std::string(text));
}

}  // namespace qo::ludo::MyExtensions
