/*
 * Builds each text style on the one before, plain, heading, then outlined, so a change to
 * PlainStyle reaches all three.
 */
#include "framework/look/theme.h"

#include <algorithm>

namespace look {

engine::TextStyle PlainStyle(float size) {
    constexpr float kLeastShare = 0.4f;
    // Size 44 may shrink to 30 / 44, about 0.68; size 96 stops at 0.4, and sizes up to 30 do not
    // shrink.
    return {.size = size, .shrinkTo = std::clamp(kSmallestTextSize / size, kLeastShare, 1.0f)};
}

engine::TextStyle HeadingStyle(float size) {
    engine::TextStyle style = PlainStyle(size);
    style.wrap = false;
    style.shadowOffset = {0, -0.06f * size};
    style.shadowColor = kScrim.WithAlpha(0.45f);
    return style;
}

engine::TextStyle OutlinedStyle(float size, Color outline) {
    engine::TextStyle style = HeadingStyle(size);
    style.outlineWidth = 0.08f * size;
    style.outlineColor = outline;
    style.shadowColor = outline;
    return style;
}

}  // namespace look
