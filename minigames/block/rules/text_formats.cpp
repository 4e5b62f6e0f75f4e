/*
 * Writes clock times, coin amounts and number lists as text, and reads such lists back; nothing is
 * kept between calls.
 */
#include "minigames/block/rules/text_formats.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/split.h"
#include "sdk/data/text.h"

namespace BlockBuilder {

// Time below zero reads "0:0", and 59.7 rounds to 60 and reads "1:0".
std::string FormatClock(double seconds) {
    // Rounded before the minutes are taken, so that the seconds never read 60.
    const auto whole = static_cast<int>(std::nearbyint(std::max(0.0, seconds)));
    return fmt::format("{}:{}", whole / 60, whole % 60);
}

std::string FormatCoins(int coins) {
    if (coins == 0) return {};
    std::string text = std::to_string(coins);
    // The sign is skipped, or -123 would become "-,123".
    const int firstDigit = coins < 0 ? 1 : 0;
    // Going from the right keeps the places still to come unshifted: 1234567 gets a comma at 4,
    // then at 1.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::vector<int> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string_view field : engine::Split(text, ",")) numbers.push_back(KUVSDK::ParseInt(field));
    return numbers;
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        if (!text.empty()) text += ',';
        text += std::to_string(number);
    }
    return text;
}

}  // namespace BlockBuilder
