#include "wire/utf8.h"

#include <gtest/gtest.h>

namespace wire {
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

TEST(Utf8, EachBrokenPieceBecomesOneReplacementMark) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ÿ مرحبا €𐍈", "ÿ مرحبا €𐍈"},
        {"caf\xE9!", "caf\uFFFD!"},
        {"ab\xE2\x82", "ab\uFFFD"},    // one mark for the two bytes of a cut character
        {"\xF0\x9F\x98z", "\uFFFDz"},  // and for three
        {"\xC0\xAF", "\uFFFD\uFFFD"},  // an overlong form begins no character at all
        {"x\xED\xA0\x80y", "x\uFFFD\uFFFD\uFFFDy"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\x80\x80", "\uFFFD\uFFFD"},
    };
    for (const auto& [text, replaced] : cases) {
        EXPECT_EQ(ReplaceInvalidUtf8(text), replaced) << text;
        EXPECT_FALSE(FindInvalidUtf8(ReplaceInvalidUtf8(text))) << text;
    }
}

}  // namespace
}  // namespace wire
