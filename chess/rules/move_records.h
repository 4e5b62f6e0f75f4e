#pragma once

#include <memory>

#include "chess/rules/tile_index.h"

namespace ChessEngine {

class ChessPiece;
class ChessTableTile;

/// A piece outlives its place on the table for as long as a move record or a view holds it.
using PiecePtr = std::shared_ptr<ChessPiece>;

/// One capture a piece could make. The two squares differ only for en passant.
struct AttackInfo {
    ChessTableTile* moveToTile = nullptr;
    ChessTableTile* attackTile = nullptr;
};

/// A candidate move as the computer players list it.
struct MoveData {
    bool isCapture = false;
    TileIndex captureTileIndex;
    TileIndex fromTileIndex;
    TileIndex toTileIndex;

    MoveData() = default;
    explicit MoveData(TileIndex captureTile) : isCapture(true), captureTileIndex(captureTile) {}
};

/// One move that has been carried out.
struct MoveInfo {
    PiecePtr piece;
    TileIndex fromTileIndex;
    TileIndex toTileIndex;
    PiecePtr capturedPiece;
    /// Filled only when the taken piece stood on the target square, so not for en passant.
    TileIndex capturedTileIndex;
};

}  // namespace ChessEngine
