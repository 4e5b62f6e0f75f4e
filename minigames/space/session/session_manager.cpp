#include "minigames/space/session/session_manager.h"

#include "engine/core/log.h"

namespace SpaceShooter {

void SessionManager::StartGame() {
    // Every tournament is played at the first difficulty, so that all scores compare.
    StartSession("1,1");
}

void SessionManager::EndSession(const std::string& message) {
    engine::Log::Info("{}", message);
}

}  // namespace SpaceShooter
