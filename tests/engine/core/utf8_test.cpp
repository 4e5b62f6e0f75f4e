/*
 * Checks cutting UTF-8 text to a byte limit and turning offsets into line numbers.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, AShortenedTextEndsBetweenTwoCharacters) {
    // The three characters take 2, 3 and 4 bytes, so a limit of 8 keeps two of them, or 5 bytes.
    const std::tuple<std::string_view, size_t, std::string_view> cases[] = {
        {"short", 9, "short"}, {"short", 5, "short"}, {"short", 2, "sh"}, {"é€𐍈", 0, ""},
        {"é€𐍈", 1, ""},        {"é€𐍈", 4, "é"},       {"é€𐍈", 5, "é€"},   {"é€𐍈", 8, "é€"},
        {"é€𐍈", 9, "é€𐍈"},     {"مرحبا", 3, "م"},
    };
    for (const auto& [text, mostBytes, start] : cases) EXPECT_EQ(Utf8Prefix(text, mostBytes), start) << text;
}

TEST(Utf8, LinesAreCountedFromOne) {
    EXPECT_EQ(LineOfOffset("a\nb\nc", 0), 1);
    EXPECT_EQ(LineOfOffset("a\nb\nc", 2), 2);
    EXPECT_EQ(LineOfOffset("a\nb\nc", 4), 3);
    // An offset past the end counts as the last line.
    EXPECT_EQ(LineOfOffset("a\nb", 99), 2);
}

}  // namespace
}  // namespace engine
