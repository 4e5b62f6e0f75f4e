/*
 * Checks that number parsing takes a whole text or nothing, and that lower-casing leaves bytes
 * outside ASCII alone.
 */
#include <cstdint>

#include <gmock/gmock.h>

#include "engine/core/lower_case.h"
#include "engine/core/parse_number.h"

namespace engine {
namespace {

TEST(Text, ANumberIsReadOnlyWhenAllOfTheTextIsOne) {
    EXPECT_EQ(ParseNumber<int>("42"), 42);
    EXPECT_EQ(ParseNumber<int>("-7"), -7);
    EXPECT_EQ(ParseNumber<std::uint32_t>("FF8800", 16), 0xFF8800u);
    EXPECT_EQ(ParseNumber<float>("2.5"), 2.5f);
    // The last text is all digits but exceeds a 32-bit int, so overflow gives no value either.
    for (const char* text : {"", " 42", "42 ", "+42", "4x2", "2.5", "99999999999"}) {
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    }
    EXPECT_FALSE(ParseNumber<std::uint32_t>("-1"));
    EXPECT_FALSE(ParseNumber<float>("2.5s"));
}

TEST(Text, LowerCasingTouchesOnlyAsciiCapitals) {
    EXPECT_EQ(LowerCase("Btn-Z9 \xC3\x84Q"), "btn-z9 \xC3\x84q");
}

}  // namespace
}  // namespace engine
