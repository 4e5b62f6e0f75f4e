/*
 * Stops the menu music, names the game scene in the session and activates it with the given game
 * type.
 */
#include "ludo/screens/open_table.h"

#include "ludo/gameplay/rules/global_constants.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/audio_manager.h"
#include "ludo/shell/scene_handler.h"

namespace qo::ludo::ui {

void OpenTable(std::shared_ptr<gameplay::BaseGameType> gameType) {
    game::GameManager& session = *game::GameManager::Instance();
    AudioManager::instance->StopBGM();
    session.GameScene = gameplay::GlobalConstants::GameSceneName;
    // The exchange sets the flag and tests its old value in one step, so a second call keeps the
    // first game type and drops its own.
    if (std::exchange(session.gameSceneStarted, true)) return;
    session.gameTypeData.baseGameType = std::move(gameType);
    SceneHandler::Instance()->ActivateGameScene();
}

}  // namespace qo::ludo::ui
