#include "minigames/knife/support/text_helpers.h"

#include <algorithm>
#include <sstream>

namespace KunaiThrow {
namespace {

int CharacterCount(const std::string& utf8) {
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(utf8, startsCharacter));
}

engine::Color Over(engine::Color top, engine::Color bottom) {
    const float showingThrough = bottom.a * (1 - top.a);
    const float alpha = top.a + showingThrough;
    if (alpha == 0) return engine::kClear;
    return (top * (top.a / alpha) + bottom * (showingThrough / alpha)).WithAlpha(alpha);
}

}  // namespace

std::string TextHelpers::ToOrdinal(int number) {
    constexpr const char* kEndings[] = {"th", "st", "nd", "rd"};
    const int lastDigit = std::abs(number % 10);
    const bool isTeen = std::abs(number % 100) / 10 == 1;
    return std::to_string(number) + kEndings[isTeen || lastDigit > 3 ? 0 : lastDigit];
}

std::string TextHelpers::WrapText(const std::string& text, int lineLength) {
    std::istringstream words(text);
    std::string wrapped;
    int used = 0;
    for (std::string word; words >> word;) {
        const int length = CharacterCount(word);
        const bool fits = used > 0 && used + 1 + length <= lineLength;
        if (used > 0) wrapped += fits ? ' ' : '\n';
        wrapped += word;
        used = fits ? used + 1 + length : length;
    }
    return wrapped;
}

TextHelpers::Pixels TextHelpers::AlphaBlend(const Pixels& bottom, const Pixels& top) {
    if (bottom.size() != top.size()) throw std::invalid_argument("Only pictures of one size can be blended");
    Pixels blended(top.size());
    std::ranges::transform(top, bottom, blended.begin(), Over);
    return blended;
}

}  // namespace KunaiThrow
