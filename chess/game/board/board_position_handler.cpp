/*
 * Decides which of two manager objects, the computer game's or the network game's, is active, and
 * poses it for the local player's colour. The session data picks the object to pose or reset,
 * while InitializeChessManager goes by the type it is given. Methods that touch the managers look
 * them up first, so they need no set-up call. The camera mode is separate: it moves this object
 * itself.
 */
#include "chess/game/board/board_position_handler.h"

#include "chess/app/screens/game_view_ui.h"
#include "chess/app/screens/screens.h"
#include "chess/app/session/game_data.h"
#include "chess/app/session/reduzur_events.h"
#include "chess/game/managers/chess_ai_game_manager.h"
#include "chess/game/online/network_chess_game_manager.h"
#include "engine/core/scene.h"

namespace ChessEngine::Game {

using namespace ReDuzur;

void BoardPositionHandler::InitializeChessManager(ChessManagerType type) {
    if (type == ChessManagerType::None) return;
    FindManagers();
    // Any type other than None and Multiplayer gets the computer's board. The other board is
    // switched off first, so this swap does not activate one beside the other.
    const bool isNetworked = type == ChessManagerType::Multiplayer;
    (isNetworked ? chessAiManager : chessNetworkManager)->SetActive(false);
    (isNetworked ? chessNetworkManager : chessAiManager)->SetActive(true);
}

void BoardPositionHandler::UpdateBoard(ChessColor color) {
    FindManagers();
    const GameData& data = Session();
    if (data.gameType == GameType::None) return;
    Place(data.IsAgainstComputer() ? chessAiManager : chessNetworkManager, color);
    GetScreen<GameViewUI>()->UpdatePlayersUI(color);
}

void BoardPositionHandler::UpdateCameraMode(bool topDown) {
    isTopDownMode = topDown;
    GetObject().SetPosition(topDown ? topDownMode : thirdPersonMode);
}

void BoardPositionHandler::ResetGameBoardPosition() {
    FindManagers();
    (Session().IsAgainstComputer() ? chessAiManager : chessNetworkManager)
        ->Get<ChessGameManager>()
        ->ResetGame();
    Place(chessNetworkManager, ChessColor::White);
}

void BoardPositionHandler::ResetGameBoard() {
    FindManagers();
    chessAiManager->SetActive(false);
    chessNetworkManager->SetActive(false);
}

void BoardPositionHandler::OnEnable() {
    // Each enabling starts in the third-person view, whatever the mode was before.
    UpdateCameraMode(false);
    ReDuzurEvents::OnChangedCameraMode.Listen(*this, &BoardPositionHandler::UpdateCameraMode);
}

void BoardPositionHandler::OnDisable() {
    ReDuzurEvents::OnChangedCameraMode.Remove(*this);
}

void BoardPositionHandler::FindManagers() {
    using engine::Among;
    // The search covers all objects because this class itself switches the managers off. A
    // reference once found is kept and not searched for again.
    if (!chessAiManager) chessAiManager = engine::Scene::Find<ChessAIGameManager>(Among::All)->GetObject();
    if (!chessNetworkManager)
        chessNetworkManager = engine::Scene::Find<NetworkChessGameManager>(Among::All)->GetObject();
}

void BoardPositionHandler::Place(Ref<Object> board, ChessColor color) const {
    const bool isWhite = color == ChessColor::White;
    board->SetLocalPosition(isWhite ? whiteBoardPosition : blackBoardPosition);
    board->SetLocalRotation(isWhite ? whiteBoardRotation : blackBoardRotation);
}

}  // namespace ChessEngine::Game
