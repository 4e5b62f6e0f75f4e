#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, LinesAreCountedFromOne) {
    EXPECT_EQ(LineOfOffset("a\nb\nc", 0), 1);
    EXPECT_EQ(LineOfOffset("a\nb\nc", 2), 2);
    EXPECT_EQ(LineOfOffset("a\nb\nc", 4), 3);
    EXPECT_EQ(LineOfOffset("a\nb", 99), 2);
}

}  // namespace
}  // namespace engine
