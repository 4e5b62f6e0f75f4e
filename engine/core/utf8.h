#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Where a text stops being well-formed UTF-8: the offset of the first byte that begins no character,
/// is cut short, encodes a character in too many bytes, a surrogate or a code point past U+10FFFF.
/// Empty when the whole text is well formed.
std::optional<size_t> FindInvalidUtf8(std::string_view text);

/// The longest start of well-formed `text` that has at most `mostBytes` bytes and ends between two
/// characters.
std::string_view Utf8Prefix(std::string_view text, size_t mostBytes);

/// The line, counted from 1, that holds the byte at `offset`.
int LineOfOffset(std::string_view text, size_t offset);

}  // namespace engine
