#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// Where a text stops being well-formed UTF-8: the offset of the first byte that begins no character,
/// is cut short, encodes a character in too many bytes, a surrogate or a code point past U+10FFFF.
/// Empty when the whole text is well formed.
std::optional<size_t> FindInvalidUtf8(std::string_view text);

/// The text with each ill-formed piece of it, as long as it goes on like some character, replaced by
/// one replacement mark U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace wire
