#include "ludo/shell/scene_handler.h"

#include "ludo/gameplay/hud/tutorial_manager.h"
#include "ludo/session/game_manager.h"

namespace qo::ludo {

void SceneHandler::ActivateMainScene() {
    RemoveClones();
    if (_mainScene.sceneTemplate) _mainSceneClone = engine::Instantiate(_mainScene.sceneTemplate);
}

void SceneHandler::ActivateGameScene() {
    if (!_gamePlayScene.sceneTemplate || !game::GameManager::Instance()->gameTypeData.baseGameType) return;
    RemoveClones();
    // A hint about the menus has no place over the table.
    tutorial::TutorialManager::Instance()->DisableTutorial();
    _gameplaySceneClone = engine::Instantiate(_gamePlayScene.sceneTemplate);
    tutorial::TutorialManager::Instance()->InitMainCamera();
}

void SceneHandler::RemoveClones() {
    if (const engine::Ref<engine::Object> menus = std::exchange(_mainSceneClone, {})) {
        // At once, so that its screens hear nothing more from the room in this frame.
        menus->SetActive(false);
        menus->Destroy();
    }
    if (const engine::Ref<engine::Object> table = std::exchange(_gameplaySceneClone, {})) table->Destroy();
}

}  // namespace qo::ludo
