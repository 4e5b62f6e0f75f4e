/*
 * Plays an online game on the shared board code: it opens the match once, lets the opponent's
 * moves in after checking them against the local rules, and keeps both clock readings for the game
 * screen. hasMatchBegun_ covers the whole match, while GameStarted also falls when the game ends
 * and holds back both selection and remote moves. Local selection is limited to pieces of `team`
 * and remote moves to the other colour, so neither path can move for the other side.
 */
#include "chess/game/online/network_chess_game_manager.h"

#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/captured_piece_manager.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/app/session/sounds.h"
#include "chess/game/board/board_position_handler.h"
#include "chess/game/clocks/network_turn_indicator_ui.h"
#include "chess/game/online/network_chess_game_player.h"
#include "engine/core/scene.h"

namespace ChessEngine::Game {
namespace {

using namespace ReDuzur;

/// A pawn that reaches the last rank must name what it becomes, and no other move may.
bool IsSoundPromotion(const ChessPiece& piece, TileIndex to, ChessPieceType promoted) {
    using enum ChessPieceType;
    const int lastRank = piece.Color == ChessColor::White ? kBoardSize - 1 : 0;
    // Any move that is not a pawn reaching its last rank must carry None, so a knight's move that
    // claims a queen is refused. Comparing with the four listed types also refuses a king, a pawn,
    // or a number from the network that names no piece.
    if (piece.GetChessPieceType() != Pawn || to.y != lastRank) return promoted == None;
    return promoted == Queen || promoted == Rook || promoted == Bishop || promoted == Knight;
}

}  // namespace

bool NetworkChessGameManager::IsOpponentsTurn() const {
    return Session().currentTurn != Session().playerColor;
}

void NetworkChessGameManager::OnEnable() {
    ReDuzurEvents::OnPlayerEnteredRoom.Listen(*this, &NetworkChessGameManager::Internal_OnOpponentFound);
    ChessGameManager::OnEnable();
    // The other manager's clock has just been switched off, and left its own times on the screen.
    ShowClocks();
}

void NetworkChessGameManager::OnDisable() {
    ChessGameManager::OnDisable();
    ReDuzurEvents::OnPlayerEnteredRoom.Remove(*this);
}

void NetworkChessGameManager::Internal_OnOpponentFound() {
    NetworkOpponentFound.Raise();
    BroadcastToAllPlayers("OpponentFound");
}

void NetworkChessGameManager::Internal_OnNetworkGameStarted() {
    // The master may send the start again when another ready call arrives, and a second pass would
    // reset a running game.
    if (std::exchange(hasMatchBegun_, true)) return;
    ResetGame();
    GameStarted = true;
    // The colour is settled before this point, by OpponentFound on a player object; the session
    // and the board's orientation both take it from here.
    Session().BeginGame(team);
    CapturedPieceManager::Instance()->ResetCapturedPieces();
    whiteSeconds_ = blackSeconds_ = kClockSeconds;
    ShowClocks();
    PlayGameSound(Clips::GAMESTART);
    BoardPositionHandler::Instance()->UpdateBoard(team);
    NetworkTurnIndicatorUI::Instance()->OnNetworkGameStarted();
    Log::Info("Network Game Started");
}

void NetworkChessGameManager::ForgetMatch() {
    hasMatchBegun_ = false;
    GameStarted = false;
    Deselect();
    NetworkTurnIndicatorUI::Instance()->OnGameReset();
}

void NetworkChessGameManager::Ready() {
    BroadcastToAllPlayers("Ready");
}

void NetworkChessGameManager::BroadcastToAllPlayers(const std::string& message,
                                                    const std::string& parameter) {
    // This reaches only the player objects in the local scene, which match the message by its text
    // in OnMessage.
    for (const auto& player : engine::Scene::FindAll<NetworkChessGamePlayer>()) {
        player->GetObject().SendMessage(message, parameter);
    }
}

void NetworkChessGameManager::PlayRemoteMove(TileIndex from, TileIndex to, ChessPieceType promoted) {
    if (!GameStarted || !IsRunning() || !Session().isGameStarted || !AcceptsMoves()) return;
    Instance& game = *ChessInstance();
    const PiecePtr piece = game.Table.PieceOn(from);
    if (game.turn == team || !piece || piece->Color != game.turn) return;
    // PlayMove does not check the move again, so legality is settled here, before a promotion
    // changes the board.
    if (!piece->CanMoveTo(game.Table.GetTile(to)) || !IsSoundPromotion(*piece, to, promoted)) return;

    if (promoted != ChessPieceType::None) {
        bool isPromoted = false;
        OnCreatingChessPiece(promoted, from, to, isPromoted);
        if (!isPromoted) return;
    }
    // The square is looked up again because a promotion has replaced the pawn that `piece` still
    // points to.
    PlayMove(game.Table.PieceOn(from), to);
}

void NetworkChessGameManager::ShowClock(ChessColor color, float seconds) {
    // In Normal mode the side that is not reporting goes back to full time. If Black stands at 120
    // and White reports 250, the screen shows 250 and 300; in another mode it shows 250 and 120.
    if (Session().gameMode == GameMode::Normal) whiteSeconds_ = blackSeconds_ = kClockSeconds;
    (color == ChessColor::White ? whiteSeconds_ : blackSeconds_) = seconds;
    ShowClocks();
}

void NetworkChessGameManager::ShowClocks() const {
    const Ref<GameViewUI> screen = GetScreen<GameViewUI>();
    screen->UpdateWhiteColorTimer(whiteSeconds_);
    screen->UpdateBlackPlayerTimer(blackSeconds_);
}

void NetworkChessGameManager::OnGameOver(ChessColor turn, GameOverReason reason) {
    // Stopping first means GameStarted is already false when listeners of GameOver run.
    OnNetworkGameStopped(turn, reason);
    ChessGameManager::OnGameOver(turn, reason);
}

void NetworkChessGameManager::OnNetworkGameStopped(ChessColor turn, GameOverReason reason) {
    GameStarted = false;
    NetworkGameStopped.Raise(turn, reason);
}

bool NetworkChessGameManager::CanSelectPiece(const VisualChessPiece& piece,
                                             const VisualChessTableTile&) const {
    return GameStarted && piece.Piece->Color == team;
}

void NetworkChessGameManager::OnTurnStarted(ChessColor turn) {
    GameData& data = Session();
    // Set before the base class raises TurnStarted, so a listener that asks IsOpponentsTurn gets
    // the answer for the new turn.
    data.currentTurn = turn;
    // A turn started outside a match leaves the board closed to selection.
    GameStarted = hasMatchBegun_;
    ChessGameManager::OnTurnStarted(turn);
    if (turn == data.playerColor) VibrateIfWanted();
}

void NetworkChessGameManager::OnTurnEnded(ChessColor lastTurn, const MoveInfo& move) {
    ChessGameManager::OnTurnEnded(lastTurn, move);
    PlayMoveCaptureSound(move);
}

}  // namespace ChessEngine::Game
