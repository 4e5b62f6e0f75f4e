/*
 * Prepares an online game and passes on to matchmaking. Activate sets the blitz toggle and the
 * game type, and the Next button starts the check for joining. The back key and a lost connection
 * both lead to the menu through ReturnToMenu.
 */
#include "chess/app/screens/play_online_ui.h"

#include "chess/app/matchmaking/matchmaking_ui.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"

namespace ReDuzur {

void PlayOnlineUI::OnCreate() {
    insufficientCoinsData = {"", "Insufficient Coins !", "Okay", ShowScreen<PlayOnlineUI>};
}

void PlayOnlineUI::Activate() {
    BetScreen::Activate();
    blitzGameMode->SetOnQuietly(true);
    BeginSetUp(GameType::PlayOnline);
    SetBackAction([this] { ReturnToMenu(); });
}

void PlayOnlineUI::StartMatchMaking() {
    CheckCanJoin([this] {
        ShowScreen<MatchmakingUI>();
        Close();
        Log::Info("[Play Online Mode] : Match Making Began");
    });
}

// Names not handled here go on to BetScreen, which has buttons of its own.
void PlayOnlineUI::OnButton(const std::string& name) {
    if (name == "Next-Button") return StartMatchMaking();
    BetScreen::OnButton(name);
}

void PlayOnlineUI::ReturnToMenu() {
    ShowScreen<MainMenuUI>();
    Close();
}

}  // namespace ReDuzur
