/*
 * Leads from the table to the pause menu, the question whether to leave, and back. The pause menu
 * hides its card while the question is up. A yes opens the loading screen and a second later
 * leaves through the table's UI manager; a no or the back key hands the key back to the overlay.
 */
#include "ludo/screens/in_game_menus.h"

#include "engine/ui/label.h"
#include "ludo/gameplay/hud/gameplay_ui_manager.h"
#include "ludo/screens/loading_screen.h"
#include "ludo/session/game_manager.h"
#include "ludo/shell/switches.h"

namespace qo::ludo {

void PauseMenuUI::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-Exit") {
        Open<ui::GameMenuScreen>();
    } else if (buttonName == "Button-Sound") {
        // One flag drives both switches: with sound on and music off, a tap turns both off.
        const bool on = !game::GameManager::Instance()->isSoundOn;
        Switches::SetSound(on);
        Switches::SetMusic(on);
        ShowSoundState();
    } else if (buttonName == "Button-Resume" || buttonName == "Button-Close") {
        Deactivate();
        ui::ReturnBackKeyToTable();
    }
}

void PauseMenuUI::OnFrame() {
    card->SetActive(!ScreenFactory::Instance()->GetPanel<ui::GameMenuScreen>()->IsActive());
}

void PauseMenuUI::ShowSoundState() {
    soundText->SetText(game::GameManager::Instance()->isSoundOn ? "Sound: On" : "Sound: Off");
}

}  // namespace qo::ludo

namespace qo::ludo::ui {
namespace {

constexpr double kLeavingSeconds = 1;

}  // namespace

void GameMenuScreen::OnButton(const std::string& buttonName) {
    if (buttonName == "Button-No") OnBackKeyPressed();
    // A second yes is ignored while the first one's delay still runs.
    if (buttonName != "Button-Yes" || leaving_.IsRunning()) return;
    Open<LoadingScreen>();
    leaving_ = After(kLeavingSeconds, [this] { LeaveGame(); });
}

void GameMenuScreen::OnBackKeyPressed() {
    SwitchTo<GamePlayOverlay>();
}

void GameMenuScreen::LeaveGame() {
    gameplay::GamePlayUiManager::Instance()->LeaveGame(true);
}

void ReturnBackKeyToTable() {
    ScreenFactory::Instance()->Activate<GamePlayOverlay>();
}

}  // namespace qo::ludo::ui
