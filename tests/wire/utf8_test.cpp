#include "wire/utf8.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

using namespace std::string_view_literals;

TEST(Utf8, TheFirstFaultIsFoundAndToldApart) {
    using enum Utf8Fault::Kind;
    struct Case {
        std::string_view text;
        size_t offset;
        Utf8Fault::Kind kind;
    };
    const Case cases[] = {
        {"caf\xE9!", 3, CutShort},  // Latin-1
        {"a\x80", 1, ContinuationAlone},
        {"\xBF", 0, ContinuationAlone},
        {"ab\xE2\x82", 2, CutShort},  // at the end
        {"\xE2\x82z", 0, CutShort},   // before another character
        {"\xE0z", 0, CutShort},       // though E0 also calls for no overlong form
        {"\xC0\xAF", 0, Overlong},    // two bytes for '/'
        {"\xC1", 0, Overlong},
        {"\xE0\x80\xAF", 0, Overlong},      // three bytes for '/'
        {"\xE0\x9F", 0, Overlong},          // known as overlong before the end
        {"\xF0\x8F\xBF\xBF", 0, Overlong},  // four bytes for U+FFFF
        {"x\xED\xA0\x80", 1, Surrogate},
        {"\xED\xBF\xBF", 0, Surrogate},
        {"\xF4\x90\x80\x80", 0, PastLastCodePoint},
        {"\xF5\x80\x80\x80", 0, PastLastCodePoint},
        {"\xF7", 0, PastLastCodePoint},
        {"ok\xEF\xBF\xBD\xFF", 5, NeverUsed},  // the replacement mark itself is fine
        {"\xF8\x88\x80\x80\x80", 0, NeverUsed},
    };
    for (const Case& fault : cases) {
        const std::optional<Utf8Fault> found = FindUtf8Fault(fault.text);
        ASSERT_TRUE(found) << fault.text;
        EXPECT_EQ(found->offset, fault.offset) << fault.text;
        EXPECT_EQ(found->kind, fault.kind) << fault.text;
        EXPECT_EQ(FindInvalidUtf8(fault.text), fault.offset) << fault.text;
    }
    for (const std::string_view text : {""sv, "plain"sv, "ÿ مرحبا €𐍈 \xF4\x8F\xBF\xBF \xED\x9F\xBF"sv}) {
        EXPECT_FALSE(FindUtf8Fault(text)) << text;
        EXPECT_FALSE(FindInvalidUtf8(text)) << text;
    }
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
