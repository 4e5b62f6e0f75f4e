/*
 * Turns presses of the menu's small buttons into clicks and, for some of them, new windows on the
 * stack.
 */
#include "minigames/block/shell/option_panel.h"

#include "minigames/block/shell/audio_manager.h"
#include "minigames/block/shell/dialogs.h"
#include "minigames/block/shell/input_manager.h"
#include "minigames/block/shell/stack_manager.h"

namespace BlockBuilder {

void OptionPanel::OnSettingsButtonPressed() {
    // Passing the check also starts the lock, so a second tap within 0.25 seconds is refused here
    // before it could spawn another copy of the window.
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
