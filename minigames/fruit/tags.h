#pragma once

namespace FruitChopper {

inline constexpr const char* kBladeTag = "Tag0";
/// The part of a fruit that the blade can cut.
inline constexpr const char* kFruitTag = "Tag1";
inline constexpr const char* kBombTag = "Tag2";
/// Below the screen, where fruit that was missed ends.
inline constexpr const char* kCatchZoneTag = "Tag3";

}  // namespace FruitChopper
