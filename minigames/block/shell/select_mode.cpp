/*
 * Shows the buttons of the modes marked active, and starts a game in the mode whose button is
 * pressed.
 */
#include "minigames/block/shell/select_mode.h"

#include "engine/core/lower_case.h"
#include "minigames/block/shell/dialogs.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/game_info.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

std::string SelectMode::ButtonName(GameMode mode) {
    return engine::LowerCase("btn-" + NameOf(mode));
}

void SelectMode::OnCreate() {
    for (const GameModesInfo& info : GameInfo::Instance()->gameModesInfo) {
        // Modes outside this stretch of the enum are skipped before the lookup, because the result
        // of Find is used unchecked.
        if (info.gameMode < GameMode::CLASSIC || info.gameMode > GameMode::CHALLENGE) continue;
        mainContent->Find(ButtonName(info.gameMode))->SetActive(info.isActive);
    }
}

void SelectMode::Play(GameMode mode) {
    if (!AcceptButtonPress()) return;
    // Stored before the load, so that the play window finds the new mode when it is created.
    GameController::gameMode = mode;
    StackManager::Instance()->LoadGamePlayFromModeSelection();
}

void SelectMode::OnCloseButtonPressed() {
    PressBack();
}

}  // namespace BlockBuilder
