#include "minigames/block/shell/main_screen.h"

#include <cctype>

#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/dialogs.h"
#include "minigames/block/shell/game_controller.h"
#include "minigames/block/shell/game_info.h"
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
    UIScreen::OnCreate();
    GameController::gameMode = GameMode::TIMED;
}

void MainScreen::OnPlayButtonPressed() {
    AcceptButtonPress();
}

std::string SelectMode::ButtonName(GameMode mode) {
    std::string name = "btn-" + NameOf(mode);
    for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
    return name;
}

void SelectMode::OnCreate() {
    for (const GameModesInfo& info : GameInfo::Instance()->gameModesInfo) {
        if (info.gameMode < GameMode::CLASSIC || info.gameMode > GameMode::CHALLENGE) continue;
        mainContent->Find(ButtonName(info.gameMode))->SetActive(info.isActive);
    }
}

void SelectMode::Play(GameMode mode) {
    if (!AcceptButtonPress()) return;
    GameController::gameMode = mode;
    StackManager::Instance()->LoadGamePlayFromModeSelection();
}

void SelectMode::OnCloseButtonPressed() {
    PressBack();
}

void OptionPanel::OnSettingsButtonPressed() {
    if (AcceptButtonPress()) StackManager::Instance()->SpawnUIScreen(window::kSettings, true);
}

void OptionPanel::OnShopButtonPressed() {
    if (AcceptButtonPress()) StackManager::Instance()->SpawnUIScreen(window::kShop, true);
}

void OptionPanel::OnSelectLanguageButtonPressed() {
    AudioManager::Instance()->PlayButtonClickSound();
    StackManager::Instance()->SpawnUIScreen(window::kSelectLanguage, true);
}

void OptionPanel::OnRateButtonPressed() {
    PressRate();
}

void OptionPanel::OnMessagesButtonPressed() {
    AcceptButtonPress();
}

void OptionPanel::OnShareButtonPressed() {
    AcceptButtonPress();
}

}  // namespace BlockBuilder
