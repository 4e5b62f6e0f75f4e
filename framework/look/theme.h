#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/text_layout.h"

/// The colours, sizes and type that make all the games one family. Sizes are logical pixels.
namespace look {

using engine::Color;
using engine::Vec2;

inline constexpr Color kIndigo = Color::Hex(0x1B1446);
inline constexpr Color kViolet = Color::Hex(0x3B2A8C);
inline constexpr Color kCard = Color::Hex(0x2A2168);
/// What is sunk into a card or a page: tracks, fields, the plates under scores.
inline constexpr Color kWell = Color::Hex(0x120C36, 0.72f);
/// What stands out from a card: rows, tiles.
inline constexpr Color kTile = Color::Hex(0x40349A);
inline constexpr Color kScrim = Color::Hex(0x0A0622, 0.78f);

inline constexpr Color kGreen = Color::Hex(0x3DDC84);
inline constexpr Color kGold = Color::Hex(0xFFC83D);
inline constexpr Color kAlert = Color::Hex(0xFF5C6C);
inline constexpr Color kSky = Color::Hex(0x3FB6FF);
inline constexpr Color kQuiet = Color::Hex(0x6454D6);
inline constexpr Color kDisabled = Color::Hex(0x5D5985);

inline constexpr Color kText = engine::kWhite;
inline constexpr Color kMutedText = Color::Hex(0xBDB4F2);

inline constexpr float kTouchSize = 120;
/// Between the screen's or a card's edge and what is on it.
inline constexpr float kMargin = 48;
inline constexpr float kSpacing = 28;
inline constexpr float kHeaderHeight = 180;
inline constexpr float kCardRadius = 56;
inline constexpr float kTileRadius = 32;
inline const Vec2 kButtonSize{600, 144};

inline constexpr float kTitleTextSize = 76;
inline constexpr float kHeadingTextSize = 54;
inline constexpr float kBodyTextSize = 44;
inline constexpr float kCaptionTextSize = 36;
inline constexpr float kNumberTextSize = 96;
/// No text shrinks below this to fit its box.
inline constexpr float kSmallestTextSize = 30;

/// Plain text that wraps.
engine::TextStyle PlainStyle(float size);
/// One line with a drop shadow.
engine::TextStyle HeadingStyle(float size);
/// One line with an outline, readable over any scene.
engine::TextStyle OutlinedStyle(float size, Color outline = kIndigo);

}  // namespace look
