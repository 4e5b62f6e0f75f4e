#pragma once

#include "chess/rules/chess_piece.h"

namespace ChessEngine {

/// Steps forward, takes diagonally or en passant, and promotes on the last rank.
class Pawn : public ChessPiece {
public:
    static constexpr int SPAWN_ROW_INDEX_WHITE = 1;
    static constexpr int SPAWN_ROW_INDEX_BLACK = 6;

    /// Carried by copies and snapshots; play never sets it.
    std::weak_ptr<Pawn> enPassanting;

    using ChessPiece::ChessPiece;
    ChessPieceType GetChessPieceType() const override { return ChessPieceType::Pawn; }
    bool IsOnStartingRow() const;

protected:
    TileList GenerateMovesList() const override;
    AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const override;
    void OnPreMoved(MoveInfo& move) override;
    void OnPostMoved(const MoveInfo& move) override;
    void OnTileIndexChanged(bool wasEmpty, TileIndex oldIndex) override;

private:
    bool MayTakeEnPassantOn(TileIndex beside) const;
    std::shared_ptr<Pawn> Self() { return std::static_pointer_cast<Pawn>(shared_from_this()); }
};

/// Slides along ranks and files, and is the king's partner in castling.
class Rook : public ChessPiece {
public:
    static constexpr TileIndex ROOK_SPAWN_KINGSIDE_TILEINDEX_WHITE{7, 0};
    static constexpr TileIndex ROOK_SPAWN_QUEENSIDE_TILEINDEX_WHITE{0, 0};
    static constexpr TileIndex ROOK_SPAWN_KINGSIDE_TILEINDEX_BLACK{7, 7};
    static constexpr TileIndex ROOK_SPAWN_QUEENSIDE_TILEINDEX_BLACK{0, 7};

    /// The king, and this rook's squares before and after.
    engine::Event<const PiecePtr&, TileIndex, TileIndex> Castled;
    bool IsKingSide = false;

    using ChessPiece::ChessPiece;
    ChessPieceType GetChessPieceType() const override { return ChessPieceType::Rook; }
    static TileIndex Corner(ChessColor color, bool kingSide);

protected:
    TileList GenerateMovesList() const override;
    AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const override;
};

/// Jumps.
class Knight : public ChessPiece {
public:
    using ChessPiece::ChessPiece;
    ChessPieceType GetChessPieceType() const override { return ChessPieceType::Knight; }

protected:
    TileList GenerateMovesList() const override;
    AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const override;
};

/// Slides along diagonals.
class Bishop : public ChessPiece {
public:
    using ChessPiece::ChessPiece;
    ChessPieceType GetChessPieceType() const override { return ChessPieceType::Bishop; }

protected:
    TileList GenerateMovesList() const override;
    AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const override;
};

/// Slides in all eight directions.
class Queen : public ChessPiece {
public:
    using ChessPiece::ChessPiece;
    ChessPieceType GetChessPieceType() const override { return ChessPieceType::Queen; }

protected:
    TileList GenerateMovesList() const override;
    AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const override;
};

/// Takes one step in any direction, or castles by moving two files.
class King : public ChessPiece {
public:
    /// The rook, and its squares before and after.
    engine::Event<const PiecePtr&, TileIndex, TileIndex> Castled;

    using ChessPiece::ChessPiece;
    ChessPieceType GetChessPieceType() const override { return ChessPieceType::King; }
    bool IsInCheck() const;

protected:
    TileList GenerateMovesList() const override;
    AttackList GenerateAttacksList(const SpoofedTiles& spoofed) const override;
    void OnTileIndexChanged(bool wasEmpty, TileIndex oldIndex) override;
    virtual void OnCastled(const PiecePtr& rook, TileIndex before, TileIndex after);

private:
    bool MayCastle(int fileStep) const;
    bool IsAttackedOn(const ChessTableTile* tile) const;
};

}  // namespace ChessEngine
