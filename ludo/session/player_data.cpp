/*
 * Makes the one shared record at the first call of Instance, and keeps the tutorial's status in
 * the engine's settings under its own key, not in the record.
 */
#include "ludo/session/player_data.h"

#include "engine/core/log.h"
#include "engine/device/settings.h"

namespace qo::ludo::game {

PlayerData::PlayerData() {
    engine::Log::Info("PlayerData_NewInstance");
}

PlayerData& PlayerData::Instance() {
    static PlayerData instance;
    return instance;
}

void PlayerData::SetTotorialComplete(int status) {
    engine::Settings::SetInt(TutorialCompleteKey, status);
}

int PlayerData::GetTutorialStatus() const {
    return engine::Settings::GetInt(TutorialCompleteKey);
}

}  // namespace qo::ludo::game
