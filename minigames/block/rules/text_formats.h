#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BlockBuilder {

/// To the nearest second, halves to even, without leading zeros: 65.4 reads "1:5".
std::string FormatClock(double seconds);
/// 1234 reads "1,234". Only significant digits are written, so 0 reads "".
std::string FormatCoins(int coins);
/// Comma-separated numbers; a field that is none reads as 0.
std::vector<int> ParseNumbers(std::string_view text);
std::string JoinNumbers(const std::vector<int>& numbers);

}  // namespace BlockBuilder
