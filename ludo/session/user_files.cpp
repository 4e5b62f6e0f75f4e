/*
 * Keeps user records as files named by the caller, and builds the player's own profile from the
 * stored file, the session and the settings.
 */
#include "ludo/session/user_files.h"

#include <nlohmann/json.hpp>

#include "engine/device/settings.h"
#include "framework/io/v_file_handler.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo::game::UserFiles {

using FileHandler::VFileHandler;
using restapi::UserDetails;

std::optional<UserDetails> Load(const char* file) {
    return VFileHandler::FetchJsonFromBytesData<UserDetails>(file);
}

void Save(const char* file, const UserDetails& record) {
    VFileHandler::SaveBytesData(file, record);
}

void Delete(const char* file) {
    VFileHandler::DeleteFile(file, /*isPersistentPath=*/true);
}

UserDetails OwnProfile() {
    const GameManager& session = *GameManager::Instance();
    std::optional<UserDetails> profile = Load(kUserData);
    // A file left by another account counts as no profile. The replacement lives only in the
    // result, and the file stays as it was.
    if (!profile || profile->user_id != session.userID)
        profile.emplace(session.userID, 0, 0, session.userName);
    // The avatar in the settings wins, and the profile's own is used when none is stored there.
    profile->avatar_id = engine::Settings::GetInt(GameManager::SelectedAvatar, profile->avatar_id);
    return *profile;
}

}  // namespace qo::ludo::game::UserFiles
