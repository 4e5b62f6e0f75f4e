#include "wire/utf8.h"

namespace wire {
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

/// The bytes from `start` on that make one character, or that begin like one and then fail.
struct Piece {
    size_t length;
    bool wellFormed;
};

Piece PieceAt(std::string_view text, size_t start) {
    const Lead lead = LeadOf(static_cast<std::uint8_t>(text[start]));
    if (lead.length == 0) return {1, false};
    for (int next = 1; next < lead.length; ++next) {
        if (start + next >= text.size()) return {static_cast<size_t>(next), false};
        const auto byte = static_cast<std::uint8_t>(text[start + next]);
        const bool fits = next == 1 ? byte >= lead.lowest && byte <= lead.highest : (byte & 0xC0) == 0x80;
        if (!fits) return {static_cast<size_t>(next), false};
    }
    return {static_cast<size_t>(lead.length), true};
}

}  // namespace

std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    for (size_t start = 0; start < text.size();) {
        const Piece piece = PieceAt(text, start);
        if (!piece.wellFormed) return start;
        start += piece.length;
    }
    return std::nullopt;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    constexpr std::string_view kReplacementMark = "\xEF\xBF\xBD";
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        const Piece piece = PieceAt(text, start);
        replaced += piece.wellFormed ? text.substr(start, piece.length) : kReplacementMark;
        start += piece.length;
    }
    return replaced;
}

}  // namespace wire
