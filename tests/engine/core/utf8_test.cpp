#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, TheFirstByteThatBeginsNoCharacterIsFound) {
    const std::pair<std::string_view, std::optional<size_t>> cases[] = {
        {"", std::nullopt},
        {"plain", std::nullopt},
        {"ÿ مرحبا €𐍈 \xF4\x8F\xBF\xBF", std::nullopt},
        {"caf\xE9!", 3},            // Latin-1
        {"a\x80", 1},               // a continuation byte alone
        {"ab\xE2\x82", 2},          // cut short at the end
        {"\xE2\x82z", 0},           // cut short before another character
        {"\xC0\xAF", 0},            // two bytes for '/'
        {"\xE0\x80\xAF", 0},        // three bytes for '/'
        {"x\xED\xA0\x80", 1},       // a surrogate
        {"\xF4\x90\x80\x80", 0},    // past U+10FFFF
        {"\xF5\x80\x80\x80", 0},    // a lead byte of no character
        {"ok\xEF\xBF\xBD\xFF", 5},  // the replacement mark itself is fine
    };
    for (const auto& [text, invalid] : cases) EXPECT_EQ(FindInvalidUtf8(text), invalid) << text;
}

TEST(Utf8, AShortenedTextEndsBetweenTwoCharacters) {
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
    EXPECT_EQ(LineOfOffset("a\nb", 99), 2);
}

}  // namespace
}  // namespace engine
