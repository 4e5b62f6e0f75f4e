/*
 * Splits and trims text into views of the caller's characters, which must outlive the results, and
 * tests or converts single letters by plain ASCII ranges, whatever the locale.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/split.h"

/// The little text handling that chess notations need.

namespace chess::text {

/// Keeps empty pieces, so two separators in a row give one.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    return engine::Split(text, {&separator, 1});
}

inline std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kWhiteSpace);
    // Empty text, or nothing but white space, gives an empty view.
    if (first == text.npos) return {};
    // For "  e4 " the first letter is at 2 and the last at 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
constexpr bool Contains(std::string_view text, char letter) {
    return text.find(letter) != text.npos;
}
constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr char ToLower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace chess::text
