#pragma once

#include <string_view>

/// The app's build numbers.
namespace qo::ludo::GameVersion {

inline constexpr std::string_view iOSBuildNumber = "0";
inline constexpr std::string_view AndroidBuildNumber = "1";
inline constexpr std::string_view BuildNumber = AndroidBuildNumber;

}  // namespace qo::ludo::GameVersion
