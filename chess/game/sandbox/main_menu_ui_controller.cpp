/*
 * Loads a scene by the name stored in a field, or quits the application. Whoever adds the
 * component has to fill in both names, as BuildMenuScene does, since an empty one only logs a
 * warning and leaves the menu showing.
 */
#include "chess/game/sandbox/main_menu_ui_controller.h"

#include "engine/core/scene.h"
#include "engine/device/device.h"

namespace ChessEngine::Game {

void MainMenuUIController::LocalPlay() {
    if (localPlayScene.empty()) {
        return Log::Warning(
            "WARNING : Unable to initiate 'LocalPlay()' because no 'local play scene' has been set in the "
            "editor!");
    }
    engine::Scene::Load(localPlayScene);
}

void MainMenuUIController::VersusAI() {
    if (versusAIScene.empty()) {
        return Log::Warning(
            "WARNING : Unable to initiate 'VersusAI()' because no 'versus AI scene' has been set in the "
            "editor!");
    }
    engine::Scene::Load(versusAIScene);
}

void MainMenuUIController::QuitGame() {
    engine::Device::ExitApplication();
}

}  // namespace ChessEngine::Game
