/*
 * Serves as the place to return to between games: activating it puts away the game screen, the
 * pause screen and the popup, and points the top bar's back button at the way out to the host.
 * Each choice opens its own screen and closes the menu, while a tournament session goes straight
 * on to matchmaking.
 */
#include "chess/app/screens/main_menu_ui.h"

#include "chess/app/matchmaking/matchmaking_ui.h"
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/pause_ui.h"
#include "chess/app/screens/play_a_friend_ui.h"
#include "chess/app/screens/play_online_ui.h"
#include "chess/app/screens/practice_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/exit_game.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/sounds.h"
#include "engine/device/device.h"
#include "framework/ui/popup_factory.h"

namespace ReDuzur {

void MainMenuUI::Activate() {
    HideScreen<GameViewUI>();
    HideScreen<PauseUI>();
    VTools::UI::PopupFactory::Instance()->Deactivate<GenericPopupUI>();
    SetBackAction(OnBackButtonClicked);
    summary.WatchBalance(*this);
    // This branch returns before AppScreen::Activate, so the menu's own display is skipped, but
    // the back action set above stays until another screen replaces it.
    if (Session().IsTournament()) {
        Close();
        return ShowScreen<MatchmakingUI>();
    }
    AppScreen::Activate();
    summary.ShowPlayer();
}

void MainMenuUI::OnBackKeyPressed() {
    engine::Device::ExitApplication();
}

void MainMenuUI::OnBackButtonClicked() {
    QuitToHost();
}

void MainMenuUI::OnPlayOnlineButtonClicked() {
    ShowScreen<PlayOnlineUI>();
    Close();
}

void MainMenuUI::OnPlayAFriendButtonClicked() {
    ShowScreen<PlayAFriendUI>();
    Close();
}

void MainMenuUI::OnPracticeButtonClicked() {
    ShowScreen<PracticeUI>();
    Close();
}

void MainMenuUI::OnStart() {
    PlayMusic();
}

void MainMenuUI::OnFrame() {
    // Read every frame, so both online choices come back with the network; the practice button is
    // left alone.
    _playOnlineButton->SetInteractable(engine::Device::IsReachable());
    _playAFriendButton->SetInteractable(engine::Device::IsReachable());
}

void MainMenuUI::OnButton(const std::string& name) {
    if (name == "PlayOnline-Button") return OnPlayOnlineButtonClicked();
    if (name == "PlayAFriend-Button") return OnPlayAFriendButtonClicked();
    if (name == "Practice-Button") return OnPracticeButtonClicked();
}

}  // namespace ReDuzur
