#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// The first place where a text stops being well-formed UTF-8, and what is wrong with the piece that
/// begins there.
struct Utf8Fault {
    enum class Kind {
        /// A byte of 80 to BF with no lead byte before it.
        ContinuationAlone,
        /// F8 to FF never occur.
        NeverUsed,
        /// The text ends, or another character begins, before the bytes that the lead byte calls for.
        CutShort,
        /// A character written in more bytes than it needs; C0 and C1 begin nothing else.
        Overlong,
        /// D800 to DFFF are kept for UTF-16 and are no characters.
        Surrogate,
        /// Past U+10FFFF, as all that F5 to F7 begin.
        PastLastCodePoint,
    };

    /// Of the byte that begins the ill-formed piece.
    size_t offset = 0;
    Kind kind = Kind::NeverUsed;

    /// What the byte at `offset` does, as the end of a sentence that names it: "begins a character that
    /// is cut short".
    std::string_view Description() const;
};

std::optional<Utf8Fault> FindUtf8Fault(std::string_view text);

/// Where a text stops being well-formed UTF-8: the offset of the first byte that begins no character,
/// is cut short, encodes a character in too many bytes, a surrogate or a code point past U+10FFFF.
/// Empty when the whole text is well formed.
std::optional<size_t> FindInvalidUtf8(std::string_view text);

/// The text with each ill-formed piece of it, as long as it goes on like some character, replaced by
/// one replacement mark U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace wire
