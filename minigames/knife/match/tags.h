/*
 * Tags that tell objects apart; Knife compares two of them on contact.
 */
#pragma once

namespace KunaiThrow {

inline constexpr const char* kLogTag = "Tag0";
inline constexpr const char* kKnifeTag = "Tag1";
inline constexpr const char* kAppleTag = "Tag3";

}  // namespace KunaiThrow
