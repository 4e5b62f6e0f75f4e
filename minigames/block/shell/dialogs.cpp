/*
 * Handles the buttons that several windows share, each of which does nothing unless the input lock
 * accepts the press.
 */
#include "minigames/block/shell/dialogs.h"

#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/game_info.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

void PressBack() {
    if (AcceptButtonPress()) StackManager::Instance()->OnCloseButtonPressed();
}

void PressRestart() {
    if (AcceptButtonPress()) StackManager::Instance()->RestartGamePlay();
}

void PressRate() {
    // The lock comes first, so a press counts as accepted even when there is no address to open.
    if (!AcceptButtonPress() || GameInfo::ReviewURL.empty()) return;
    if (GameController::isInternetAvailable()) engine::Device::OpenUrl(GameInfo::ReviewURL);
}

void Settings::OnSelectLanguageButtonPressed() {
    if (!AcceptButtonPress()) return;
    StackManager::Instance()->PopWindow();
    StackManager::Instance()->SpawnUIScreen(window::kSelectLanguage, true);
    // Destroyed last, once the language window has been spawned.
    GetObject().Destroy();
}

void QuitconfirmGame::OnQuitButtonPressed() {
    if (!AcceptButtonPress()) return;
    // This only schedules the exit, half a second ahead, so the next line still runs.
    GameController::Instance()->QuitGame();
    StackManager::Instance()->OnBackButtonPressed();
}

}  // namespace BlockBuilder
