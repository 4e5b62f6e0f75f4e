#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KUVSDK {

std::string Trimmed(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
/// A decimal number with any blanks around it; 0 for anything else, or for one that does not fit.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
/// Whole minutes and seconds, two digits each: 65.4 reads "01:05".
std::string TwoDigitClock(double seconds);
/// `json` with the string value of every member named `key` replaced by stars. It need not be whole or valid.
std::string WithMemberMasked(std::string json, std::string_view key);

}  // namespace KUVSDK
