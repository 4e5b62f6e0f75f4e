/*
 * Turns a number of seconds into minute-and-second text.
 */
#include "framework/text/custom_extensions.h"

#include <cmath>

#include <fmt/core.h>

namespace CustomExtensions {

std::string GetFormattedTime(float totalSeconds) {
    const auto twoDigits = [](int value) {
        return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
    };
    // The remainder is taken before the cast, so that a huge value still fits an int: 3725 gives
    // 125, thus "02 : 05".
    const int seconds = std::isfinite(totalSeconds) ? static_cast<int>(std::fmod(totalSeconds, 3600.0f)) : 0;
    return twoDigits(seconds / 60) + " : " + twoDigits(seconds % 60);
}

}  // namespace CustomExtensions
