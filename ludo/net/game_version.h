#pragma once

#include <string_view>

/// The build numbers of the online game. The screens show another.
namespace qo::ludo::networking::GameVersion {

inline constexpr std::string_view AndroidBuildNumber = "30";
inline constexpr std::string_view iOSBuildNumber = "1";
inline constexpr std::string_view BuildNumber = AndroidBuildNumber;

}  // namespace qo::ludo::networking::GameVersion
