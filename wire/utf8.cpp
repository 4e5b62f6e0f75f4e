#include "wire/utf8.h"

namespace wire {
namespace {

using Kind = Utf8Fault::Kind;

/// The length of the character that `lead` begins, and the range that its second byte must lie in
/// so that the character is neither overlong, a surrogate nor past U+10FFFF, with the fault of a
/// continuation byte outside it. Length 0 for a byte that begins nothing, with the reason.
struct Lead {
    int length = 0;
    Kind fault = Kind::CutShort;
    std::uint8_t lowest = 0x80;
    std::uint8_t highest = 0xBF;
};

Lead LeadOf(std::uint8_t byte) {
    if (byte < 0x80) return {1};
    if (byte < 0xC0) return {0, Kind::ContinuationAlone};
    if (byte < 0xC2) return {0, Kind::Overlong};
    if (byte < 0xE0) return {2};
    if (byte == 0xE0) return {3, Kind::Overlong, 0xA0};
    if (byte == 0xED) return {3, Kind::Surrogate, 0x80, 0x9F};
    if (byte < 0xF0) return {3};
    if (byte == 0xF0) return {4, Kind::Overlong, 0x90};
    if (byte < 0xF4) return {4};
    if (byte == 0xF4) return {4, Kind::PastLastCodePoint, 0x80, 0x8F};
    if (byte < 0xF8) return {0, Kind::PastLastCodePoint};
    return {0, Kind::NeverUsed};
}

bool IsContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

/// The bytes from `start` on that make one character, or that begin like one and then fail, and why.
struct Piece {
    size_t length;
    std::optional<Kind> fault;
};

Piece PieceAt(std::string_view text, size_t start) {
    const Lead lead = LeadOf(static_cast<std::uint8_t>(text[start]));
    if (lead.length == 0) return {1, lead.fault};
    for (int next = 1; next < lead.length; ++next) {
        const auto length = static_cast<size_t>(next);
        if (start + next >= text.size()) return {length, Kind::CutShort};
        const auto byte = static_cast<std::uint8_t>(text[start + next]);
        if (!IsContinuation(byte)) return {length, Kind::CutShort};
        if (next == 1 && (byte < lead.lowest || byte > lead.highest)) return {length, lead.fault};
    }
    return {static_cast<size_t>(lead.length), std::nullopt};
}

}  // namespace

std::string_view Utf8Fault::Description() const {
    switch (kind) {
        case Kind::ContinuationAlone: return "continues no character";
        case Kind::NeverUsed: return "never occurs in UTF-8";
        case Kind::CutShort: return "begins a character that is cut short";
        case Kind::Overlong: return "begins a character in more bytes than it needs";
        case Kind::Surrogate: return "begins a surrogate, which is no character";
        case Kind::PastLastCodePoint: return "begins a code point past U+10FFFF";
    }
    return "begins no character";
}

std::optional<Utf8Fault> FindUtf8Fault(std::string_view text) {
    for (size_t start = 0; start < text.size();) {
        const Piece piece = PieceAt(text, start);
        if (piece.fault) return Utf8Fault{start, *piece.fault};
        start += piece.length;
    }
    return std::nullopt;
}

std::optional<size_t> FindInvalidUtf8(std::string_view text) {
    const std::optional<Utf8Fault> fault = FindUtf8Fault(text);
    return fault ? std::optional(fault->offset) : std::nullopt;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    constexpr std::string_view kReplacementMark = "\xEF\xBF\xBD";
    std::string replaced;
    replaced.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        const Piece piece = PieceAt(text, start);
        replaced += piece.fault ? kReplacementMark : text.substr(start, piece.length);
        start += piece.length;
    }
    return replaced;
}

}  // namespace wire
