#pragma once

#include "chess/rules/chess_types.h"
#include "engine/render/mesh.h"

namespace ChessEngine::Game {

/// The model of a piece, standing on the origin, in squares. A knight looks along +x.
/// A king has its cross in the first material slot and its body in the second.
engine::Shape PieceShape(ChessPieceType type);

}  // namespace ChessEngine::Game
