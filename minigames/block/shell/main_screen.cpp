/*
 * Pushes a window that is created in a scene onto the window stack, and sets the frame rate when
 * it starts.
 */
#include "minigames/block/shell/main_screen.h"

#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

void UIScreen::OnCreate() {
    StackManager::Instance()->PushWindow(GetObject());
}

void UIScreen::OnStart() {
    engine::Device::SetTargetFrameRate(kFramesPerSecond);
}

void MainScreen::OnCreate() {
    // The override replaces the base step, so without this call the menu would not push itself.
    UIScreen::OnCreate();
    GameController::gameMode = GameMode::TIMED;
}

void MainScreen::OnPlayButtonPressed() {
    AcceptButtonPress();
}

}  // namespace BlockBuilder
