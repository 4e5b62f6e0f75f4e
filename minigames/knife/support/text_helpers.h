#pragma once

#include "engine/core/color.h"
#include "engine/ui/box.h"

namespace KunaiThrow {

namespace TextHelpers {

/// The colours of a picture, row after row.
using Pixels = std::vector<engine::Color>;

/// 1 gives "1st", 12 "12th".
std::string ToOrdinal(int number);
/// Joins the words into lines of at most that many characters. A longer word gets a line to itself.
std::string WrapText(const std::string& text, int lineLength);
/// `top` laid over `bottom`. Throws unless they are equally large.
Pixels AlphaBlend(const Pixels& bottom, const Pixels& top);

inline engine::Rect getWorldRect(const engine::Box& element) {
    return element.ScreenRect();
}

}  // namespace TextHelpers

}  // namespace KunaiThrow
