/*
 * Cuts UTF-8 text between characters and turns a byte offset into a line number.
 */
#include "engine/core/utf8.h"

#include <algorithm>

namespace engine {

std::string_view Utf8Prefix(std::string_view text, size_t mostBytes) {
    if (text.size() <= mostBytes) return text;
    // text[end] is the first byte left out; while it is a continuation byte, the cut would split a
    // character. "aé" has 3 bytes, so a limit of 2 steps back to 1 and gives "a".
    size_t end = mostBytes;
    while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

int LineOfOffset(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

}  // namespace engine
