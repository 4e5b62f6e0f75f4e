#pragma once

#include <string_view>

namespace SoccerStrike {

/// The states and parameters of the keeper's animator. Left and right are his own, as he faces the ball.
namespace keeper {

inline constexpr const char* kIdle = "idle";
inline constexpr const char* kMoveLeft = "move left";
inline constexpr const char* kMoveRight = "move right";
inline constexpr const char* kSave = "save";
inline constexpr const char* kSaveCenter = "save center";
inline constexpr const char* kSaveCenterRecovery = "save center 0";
/// Getting up from a dive towards +x, and from one towards -x.
inline constexpr const char* kFallStand = "FallStand";
inline constexpr const char* kFallStandLeft = "FallStandLeft";

// Each 0..1; direction 1 is towards +x.
inline constexpr const char* kDirection = "direction";
inline constexpr const char* kDistance = "distance";
inline constexpr const char* kHeight = "height";
/// -1 steps to his left, +1 to his right.
inline constexpr const char* kMove = "move";

inline bool IsOnHisFeet(std::string_view state) {
    return state == kIdle || state == kMoveLeft || state == kMoveRight;
}

inline bool IsDiving(std::string_view state) {
    return state == kSave || state == "save 0";
}

inline bool IsSaving(std::string_view state) {
    return IsDiving(state) || state == kSaveCenter || state == kSaveCenterRecovery;
}

}  // namespace keeper

}  // namespace SoccerStrike
