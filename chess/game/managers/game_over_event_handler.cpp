/*
 * Turns the end of a game into a sound, a popup, confetti and a wallet request. OnGameOver drives
 * the steps: the session's isGameOver flag stops repeated reports, Announce picks the text and
 * says whether the local player won, and Settle acts on that answer. The popup's button runs
 * ReturnToMainMenu, which leaves the room and clears the session for the next game.
 */
#include "chess/game/managers/game_over_event_handler.h"

#include "chess/app/net/relay_gameplay_manager.h"
#include "chess/app/net/relay_manager.h"
#include "chess/app/screens/common_ui.h"
#include "chess/app/screens/generic_popup_ui.h"
#include "chess/app/screens/main_menu_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/captured_piece_manager.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/qo_token_manager.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/board_position_handler.h"
#include "engine/net/network_view.h"
#include "framework/look/effects.h"
#include "framework/text/string_color_extension.h"
#include "framework/ui/popup_factory.h"

namespace ChessEngine::Game {
namespace {

using namespace ReDuzur;
using namespace ReDuzur::Networking;
using VTools::UI::PopupFactory;

void ReturnToMainMenu() {
    GameData& data = Session();
    // Destroying a view over the network needs the connection, so this has to come before the room
    // is closed and left.
    if (Relay().IsConnected()) {
        if (data.playerView) data.playerView->DestroyOverNetwork();
        if (data.opponentView) data.opponentView->DestroyOverNetwork();
    }
    Relay().CloseRoomAndLeave();
    BoardPositionHandler::Instance()->ResetGameBoardPosition();
    ShowScreen<MainMenuUI>();
    ShowScreen<CommonUI>();
    data.ResetGameData();
    ReDuzurEvents::RaiseOnGameReset();
    CapturedPieceManager::Instance()->ResetCapturedPieces();
}

void ShowResult(std::string title, std::string info) {
    GenericPopupUI::Open({std::move(title), std::move(info), "Main Menu", ReturnToMainMenu});
}

/// Shows the result, and says whether the local player has won.
bool Announce(ChessColor turn, GameOverReason reason) {
    // What `turn` says about the winner depends on the reason. For Won and Forfeit it is the
    // winner, so isLocal is the answer. For TimeExpired it is the loser, so the answer is turned
    // round: if the local player is White and Black runs out of time, isLocal is false and the
    // result is true.
    const bool isLocal = turn == Session().playerColor;
    switch (reason) {
        case GameOverReason::Won:
            ShowResult(fmt::format("Player {}", ToString(turn)), "has won..!");
            return isLocal;
        case GameOverReason::Draw: ShowResult("Draw", "The game has ended in a Draw!"); return false;
        case GameOverReason::TimeExpired:
            if (turn == ChessColor::Black) {
                ShowResult("Player White has Won", "Black timer has ended \n lost on time");
            } else {
                ShowResult("Player Black has Won", "white timer has ended \n lost on time");
            }
            return !isLocal;
        case GameOverReason::Forfeit:
            ShowResult("Congratulations", "You have won! \n Opponent has forfeit this game.");
            return isLocal;
        default:
            Log::Info("{}", StringColorExtension::ToYellow(
                                fmt::format("Unhandled GameOverReason found '{}'!", ToString(reason))));
            return false;
    }
}

// A tournament hears of wins and losses, each with its own rank, but not of a draw. A bet works
// the other way: a draw and a win each send a request, while a loss sends none.
void Settle(bool isDraw, bool won) {
    const GameData& data = Session();
    // Practice costs nothing, so it pays nothing.
    if (data.gameType == GameType::VsComputer) return;
    QoTokenManager& wallet = *QoTokenManager::Instance();
    if (data.IsTournament()) {
        if (isDraw) return;
        wallet.OnFinishTournament(data.userID, data.accessToken, data.tournamentContestId,
                                  won ? QoTokenManager::kWinnerRank : QoTokenManager::kLoserRank,
                                  data.isGuest);
    } else if (isDraw) {
        wallet.DrawCoinsReq(data.userID, data.accessToken, data.betIndex);
    } else if (won) {
        wallet.AddCoinsReq(data.userID, data.accessToken, data.betIndex);
    }
}

}  // namespace

void GameOverEventHandler::OnGameOver(ChessColor turn, GameOverReason reason) {
    if (reason == GameOverReason::Won) PlayGameOverSound(Clips::GAMEOVERCHECKMATE);
    // exchange sets the flag and hands back its old value, so a second report, such as a forfeit
    // raised after a mate, stops here and cannot open another popup or settle twice.
    if (std::exchange(Session().isGameOver, true)) return;

    const bool isDraw = reason == GameOverReason::Draw;
    // Won has had its sound above, so only the other reasons choose one here.
    if (reason != GameOverReason::Won) PlayGameOverSound(isDraw ? Clips::GAMEOVERSTALEMATE : Clips::GAMEOVER);
    const bool won = Announce(turn, reason);
    // The celebration belongs to the result: whatever takes the popup down, from "Main Menu" to the back
    // key, must not leave it falling on the screen that follows.
    if (won) look::ConfettiWhile(PopupFactory::Instance()->GetPanel<GenericPopupUI>()->GetObject());
    // Leaving the room is how the other player learns of a lost clock.
    if (reason == GameOverReason::TimeExpired)
        RelayGameplayManager::Instance()->AbandoneGame(AbortReason::Inactivity);
    Settle(isDraw, won);
}

void GameOverEventHandler::PlayGameOverSound(std::string_view clip) {
    PlayGameSound(clip);
}

}  // namespace ChessEngine::Game
