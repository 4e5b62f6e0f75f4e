/*
 * Prepares and starts a game against the computer. Activate writes a complete set of defaults into
 * the session, the mode and difficulty handlers overwrite single values, and Play starts the game
 * from what is there.
 */
#include "chess/app/screens/practice_ui.h"

#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/global_constants.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/board_position_handler.h"

namespace ReDuzur {

void PracticeUI::Activate() {
    AppScreen::Activate();
    SetBackAction([this] { OnBackKeyPressed(); });
    _blitzGameMode->SetOnQuietly(true);
    _easyDifficult->SetOnQuietly(true);

    GameData& data = Session();
    data.gameType = GameType::VsComputer;
    // Must match the toggles set above, because the handlers write to the session only when they
    // are called. A player who goes straight to Play gets Blitz and Easy.
    data.gameMode = GameMode::Blitz;
    data.gameDifficulty = GameDifficulty::Easy;
    data.ChessManagerType = ChessManagerType::SinglePlayer;
    // Has to precede the next line, since it clears opponentsName too.
    data.ForgetOpponent();
    data.opponentsName = GlobalConstants::AiOpponentName;
}

void PracticeUI::OnBackKeyPressed() {
    ShowScreen<MainMenuUI>();
    Session().ResetGameData();
    Close();
}

void PracticeUI::Play() {
    ShowScreen<GameViewUI>();
    HideScreen<CommonUI>();
    // The manager type comes from Activate, so the session must not be reset between opening this
    // screen and playing.
    ChessEngine::Game::BoardPositionHandler::Instance()->InitializeChessManager(Session().ChessManagerType);
    ReDuzurEvents::RaiseOnGameStart();
    Session().isGameStarted = true;
}

void PracticeUI::UpdateGameMode(GameMode mode) {
    PlayClick();
    Session().gameMode = mode;
}

void PracticeUI::UpdateGameDifficulty(GameDifficulty difficulty) {
    PlayClick();
    Session().gameDifficulty = difficulty;
}

void PracticeUI::OnButton(const std::string& name) {
    if (name == "Play-Button") Play();
    Close();
}

}  // namespace ReDuzur
