#pragma once

#include <optional>

#include "ludo/rest/user_details.h"

/// The two files that hold a user record.
namespace qo::ludo::game::UserFiles {

/// The player's profile.
inline constexpr char kUserData[] = "UserData";
/// The statistics of games against the computer.
inline constexpr char kOfflineMatchData[] = "UserOfflineMatchData";

/// Empty when the file is missing or corrupt.
std::optional<restapi::UserDetails> Load(const char* file);
void Save(const char* file, const restapi::UserDetails& record);
void Delete(const char* file);

/// The stored profile if it is this player's, and else one with just the session's id and name. Either
/// way it has the avatar that was chosen last.
restapi::UserDetails OwnProfile();

}  // namespace qo::ludo::game::UserFiles
