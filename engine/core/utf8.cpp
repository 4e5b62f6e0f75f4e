#include "engine/core/utf8.h"

#include <algorithm>

namespace engine {
namespace {

/// The length of the character that `lead` begins, and the range that its second byte must lie in
/// so that the character is neither overlong, a surrogate nor past U+10FFFF. Length 0 for a byte that
/// begins nothing.
struct Lead {
    int length = 0;
    std::uint8_t lowest = 0x80;
    std::uint8_t highest = 0xBF;
};

Lead LeadOf(std::uint8_t byte) {
    if (byte < 0x80) return {1};
    if (byte < 0xC2) return {};
    if (byte < 0xE0) return {2};
    if (byte == 0xE0) return {3, 0xA0};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte < 0xF0) return {3};
    if (byte == 0xF0) return {4, 0x90};
    if (byte < 0xF4) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

}  // namespace

std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    for (size_t start = 0; start < text.size();) {
        const Lead lead = LeadOf(static_cast<std::uint8_t>(text[start]));
        if (lead.length == 0) return start;
        for (int next = 1; next < lead.length; ++next) {
            if (start + next >= text.size()) return start;
            const auto byte = static_cast<std::uint8_t>(text[start + next]);
            const bool fits = next == 1 ? byte >= lead.lowest && byte <= lead.highest : (byte & 0xC0) == 0x80;
            if (!fits) return start;
        }
        start += lead.length;
    }
    return std::nullopt;
}

std::string_view Utf8Prefix(std::string_view text, size_t mostBytes) {
    if (text.size() <= mostBytes) return text;
    size_t end = mostBytes;
    while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

int LineOfOffset(std::string_view text, size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

}  // namespace engine
