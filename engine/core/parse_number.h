#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

/// The number that all of `text` is, written in `base` if it is whole; nothing for anything else, such as
/// blanks around it, a leading plus, or a value that does not fit.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
    Number number{};
    const char* end = text.data() + text.size();
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<Number>) {
        result = std::from_chars(text.data(), end, number);
    } else {
        result = std::from_chars(text.data(), end, number, base);
    }
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace engine
