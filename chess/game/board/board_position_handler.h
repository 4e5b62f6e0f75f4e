#pragma once

#include "chess/app/session/game_kinds.h"
#include "chess/game/names.h"
#include "framework/singleton/auto_singleton_manager.h"

namespace ChessEngine::Game {

/// Switches on the board that a game needs, and turns it so that the local player's colour is nearest.
class BoardPositionHandler : public VTools::Singleton::AutoSingletonManager<BoardPositionHandler> {
public:
    bool isTopDownMode = false;
    /// Where this object stands in each view.
    Vec3 thirdPersonMode{0, 0.5f, 1.25f};
    Vec3 topDownMode{0};
    /// The objects of the two managers; found in the scene when empty.
    Ref<Object> chessAiManager;
    Ref<Object> chessNetworkManager;
    /// The local pose of a manager's object, by the local player's colour.
    Vec3 whiteBoardPosition{0};
    engine::Quat whiteBoardRotation;
    Vec3 blackBoardPosition{0};
    engine::Quat blackBoardRotation;

    void InitializeChessManager(ReDuzur::ChessManagerType type);
    void UpdateBoard(ChessColor color);
    void UpdateCameraMode(bool topDown);
    /// Clears the board of the game that is being left.
    void ResetGameBoardPosition();
    /// Switches both boards off.
    void ResetGameBoard();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FindManagers();
    void Place(Ref<Object> board, ChessColor color) const;
};

}  // namespace ChessEngine::Game
