/*
 * Converts between the forms that screens show and those that code holds: pictures, colours,
 * numbers and names. Nothing is kept between calls. Bad input is met in two ways: the picture
 * functions yield an empty picture or leave things alone, while the parsers of colours and amounts
 * throw.
 */
#include "ludo/shell/my_extensions.h"

#include "engine/core/lower_case.h"
#include "engine/core/parse_number.h"
#include "engine/render/png.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "framework/io/base64.h"
#include "ludo/session/avatar_controller.h"
#include "sdk/data/text.h"

namespace qo::ludo::MyExtensions {
namespace {

template <class Number>
Number ParseWhole(std::string_view text, int base) {
    if (const std::optional<Number> number = engine::ParseNumber<Number>(text, base)) return *number;
    throw std::invalid_argument("Not a number: " + std::string(text));
}

}  // namespace

void SetAvatar(engine::Ref<engine::Image> image, int avatarId) {
    const auto avatars = controller::AvatarController::instance;
    if (!image || !avatars) return;
    // The old picture stays when the id has none, so the image is never blanked here.
    if (const engine::Sprite picture = avatars->SpriteOf(avatarId)) image->sprite = picture;
}

std::string ToBase64String(const engine::Sprite& texture) {
    return framework::ToBase64(engine::ToPng(texture));
}

engine::Sprite ToTexture(std::string_view base64) {
    // Text that is not base64 becomes empty bytes, which then decode to an empty picture.
    return FromBytesToTexture(framework::FromBase64(base64).value_or(""));
}

engine::Sprite FromBytesToTexture(std::string_view bytes) {
    return engine::Sprite::Decode(bytes);
}

bool IsPointerOverUIObject() {
    return engine::Ui::IsPointerOverUi();
}

float RoundOff(float value, int digits) {
    const auto scale = static_cast<float>(std::pow(10, digits));
    // With one digit, 2.56 becomes 25.6, is cut to 25 and gives 2.5; -2.56 gives -2.5.
    return std::trunc(value * scale) / scale;
}

std::string ColorToHex(engine::Color color) {
    // Clamping keeps each channel within two digits. A channel of 0.5 gives 127.5, which rounds to
    // 128 and prints as 80.
    const auto byte = [](float channel) { return std::lround(engine::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

engine::Color HexToColor(std::string_view hex) {
    constexpr size_t kDigits = 6;
    // Without this check a short text such as "FFF" would parse as 000FFF, a wrong colour.
    // Anything after the sixth digit is ignored.
    if (hex.size() < kDigits) throw std::invalid_argument("Not a colour: " + std::string(hex));
    return engine::Color::Hex(ParseWhole<std::uint32_t>(hex.substr(0, kDigits), 16));
}

std::string ToPercentString(int value) {
    return fmt::format("{} %", value);
}

std::string ToPercentString(float value) {
    return fmt::format("{} %", value);
}

std::string ToPoundCurrency(std::int64_t amount) {
    constexpr size_t kGroupDigits = 3;
    std::string text = std::to_string(amount);
    const size_t firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so an inserted comma does not shift the digits still to be grouped.
    // For -1234567, end goes 8, 5, 2: commas go in at 5 and then at 2, giving -1,234,567. Starting
    // after the sign keeps -123 from becoming -,123.
    for (size_t end = text.size(); end > firstDigit + kGroupDigits; end -= kGroupDigits) {
        text.insert(end - kGroupDigits, ",");
    }
    return "£ " + text;
}

std::string ToPoundCurrency(std::string_view amount) {
    return ToPoundCurrency(ParseWhole<std::int64_t>(amount, 10));
}

std::string RemoveEquals(std::string text) {
    // Trims only if an equals sign was removed: "a =" becomes "a", while " a " keeps its spaces.
    return std::erase(text, '=') == 0 ? text : KUVSDK::Trimmed(text);
}

int CharacterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so "£5" has three bytes but
    // counts as 2.
    const auto beginsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, beginsCharacter));
}

std::string Abbreviated(int number) {
    constexpr int kThousand = 1000;
    constexpr int kMillion = kThousand * kThousand;
    if (number >= kMillion) return fmt::format("{}M", number / kMillion);
    // Division drops the rest, so 1999 gives "1K" and 999999 gives "999K". Negative numbers are
    // below a thousand and are written in full.
    return number < kThousand ? std::to_string(number) : fmt::format("{}K", number / kThousand);
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return engine::LowerCase(left) == engine::LowerCase(right);
}

}  // namespace qo::ludo::MyExtensions
