#pragma once

#include "chess/game/board/camera_handler.h"
#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {

inline constexpr std::array kPieceTypes{ChessPieceType::Pawn,   ChessPieceType::Rook,  ChessPieceType::Knight,
                                        ChessPieceType::Bishop, ChessPieceType::Queen, ChessPieceType::King};
/// The squares span -4 to 3, so their middle is not their object's origin.
inline const Vec3 kBoardCenter{-0.5f, 0, -0.5f};
/// Where the middle of the board stands in the three-dimensional views.
inline const Vec3 kBoardStand{0, 0.5f, 1.25f};

engine::Sprite PiecePicture(ChessPieceType type, ChessColor color);

/// Gives a manager its wooden board, the pieces and the highlights, under the manager's object.
void DressBoard(ChessGameManager& manager);
/// The camera with its four views. It shows only its backdrop until it is given one of them.
Ref<CameraHandler> AddBoardCamera();
Ref<Object> AddLighting();

}  // namespace ChessEngine::Game
