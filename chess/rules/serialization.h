#pragma once

#include <memory>
#include <vector>

#include "chess/rules/instance.h"

namespace ChessEngine::Serialization {

/// A snapshot of one piece.
struct SerializedChessPiece {
    ChessColor Color;
    bool IsCaptured;
    int MoveCount;
    ChessPieceType PieceType;
    ChessEngine::TileIndex TileIndex;

    explicit SerializedChessPiece(const ChessPiece& piece);
    virtual ~SerializedChessPiece() = default;
};

/// A snapshot of a pawn.
struct SerializedPawn : SerializedChessPiece {
    bool IsEnPassanting = false;
    ChessEngine::TileIndex EnPassantingTile;

    explicit SerializedPawn(const Pawn& pawn);
};

/// A snapshot of a rook.
struct SerializedRook : SerializedChessPiece {
    bool IsKingSide;

    explicit SerializedRook(const Rook& rook) : SerializedChessPiece(rook), IsKingSide(rook.IsKingSide) {}
};

/// A snapshot of a table's pieces, in their order.
struct SerializedChessTable {
    std::vector<std::shared_ptr<const SerializedChessPiece>> SerializedPieces;

    SerializedChessTable() = default;
    explicit SerializedChessTable(const ChessTable& table);
    int SerializedPieceCount() const { return static_cast<int>(SerializedPieces.size()); }
};

/// A snapshot of a game, without its last move. It refers to nothing in the game, so any thread may read it.
struct SerializedChessInstance {
    ChessColor Turn = ChessColor::White;
    SerializedChessTable SerializedTable;
    int FullMoveCounter = 0;
    int HalfMovesClock = 0;
    bool IsEnPassantEligible = false;
    TileIndex EnPassantEligibleTile;
    bool IsEnPassantSet = false;

    SerializedChessInstance() = default;
    explicit SerializedChessInstance(const Instance& game);
};

}  // namespace ChessEngine::Serialization
