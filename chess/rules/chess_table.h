#pragma once

#include <array>
#include <string>
#include <string_view>

#include "chess/rules/pieces.h"

namespace ChessEngine {

namespace Serialization {
struct SerializedChessPiece;
struct SerializedChessTable;
}  // namespace Serialization

/// A rook for each side of each colour, or null.
struct RookReferences {
    std::shared_ptr<Rook> whiteKingSideRook;
    std::shared_ptr<Rook> whiteQueenSideRook;
    std::shared_ptr<Rook> blackKingSideRook;
    std::shared_ptr<Rook> blackQueenSideRook;
};

/// The castling field of a FEN.
struct CastlingRights {
    bool whiteKingSide = false;
    bool whiteQueenSide = false;
    bool blackKingSide = false;
    bool blackQueenSide = false;

    bool KingSide(ChessColor color) const {
        return color == ChessColor::White ? whiteKingSide : blackKingSide;
    }
    bool QueenSide(ChessColor color) const {
        return color == ChessColor::White ? whiteQueenSide : blackQueenSide;
    }
};

/// The board: 64 squares, and the pieces on them in the order of their creation.
class ChessTable {
public:
    engine::Event<> ChessPiecesReset;
    engine::Event<const PiecePtr&, TileIndex> ChessPieceCreated;
    engine::Event<const PiecePtr&> ChessPieceDestroyed;
    engine::Event<const MoveInfo&> ChessPieceMoved;
    engine::Event<const MoveInfo&> PreChessPieceMoved;
    /// The king, the rook, and the rook's squares before and after.
    engine::Event<const PiecePtr&, const PiecePtr&, TileIndex, TileIndex> Castled;
    engine::Event<const PiecePtr&, const Serialization::SerializedChessPiece&> CreatedSerializedChessPiece;
    engine::Event<ChessTable&, const Serialization::SerializedChessTable&> LoadedSerializedTable;

    /// By file, then rank.
    std::array<std::array<ChessTableTile, kBoardSize>, kBoardSize> Tiles;
    /// Null for a table without a game.
    Instance* const ChessInstance;

    explicit ChessTable(Instance* game);
    ChessTable(Instance* game, const Serialization::SerializedChessTable& record);
    ChessTable(Instance* game, const ChessTable& other);
    ChessTable(const ChessTable&) = delete;
    ChessTable& operator=(const ChessTable&) = delete;
    ~ChessTable() { *link_ = nullptr; }

    const TableLink& Link() const { return link_; }

    /// Null off the board.
    ChessTableTile* GetTile(TileIndex index) {
        return index.IsOnBoard() ? &Tiles[index.x][index.y] : nullptr;
    }
    ChessTableTile* GetTile(int x, int y) { return GetTile({x, y}); }
    /// Null unless `id` is exactly a square's name, such as "e2".
    ChessTableTile* GetTileByID(std::string_view id);

    const std::vector<PiecePtr>& Pieces() const { return m_ChessPieces; }
    int PieceCount() const { return static_cast<int>(m_ChessPieces.size()); }
    PiecePtr GetPieceByIndex(int index) const { return m_ChessPieces.at(index); }
    ChessPiece* OccupantOf(TileIndex index) const {
        return index.IsOnBoard() ? Tiles[index.x][index.y].Occupant() : nullptr;
    }
    /// The piece on that square if it is a `Kind`.
    template <class Kind = ChessPiece>
    std::shared_ptr<Kind> PieceOn(TileIndex index) const {
        ChessPiece* piece = OccupantOf(index);
        return piece ? std::dynamic_pointer_cast<Kind>(piece->shared_from_this()) : nullptr;
    }
    bool HasUnmovedRook(TileIndex index, ChessColor color) const;
    std::shared_ptr<King> GetKing(ChessColor color) const;
    RookReferences GetRookReferences() const;

    // The square may be occupied already: for a moment, a promotion has up to three pieces on one.
    std::shared_ptr<Pawn> CreatePawn(TileIndex index, ChessColor color);
    std::shared_ptr<Rook> CreateRook(TileIndex index, ChessColor color, bool isKingSide);
    std::shared_ptr<Knight> CreateKnight(TileIndex index, ChessColor color);
    std::shared_ptr<Bishop> CreateBishop(TileIndex index, ChessColor color);
    std::shared_ptr<Queen> CreateQueen(TileIndex index, ChessColor color);
    std::shared_ptr<King> CreateKing(TileIndex index, ChessColor color);
    /// Null for `None` and for values that name no piece.
    PiecePtr CreatePieceByType(ChessPieceType type, TileIndex index, ChessColor color);
    void ReplaceWithQueen(const PiecePtr& pawn);

    void DestroyPiece(const PiecePtr& piece);
    void DestroyPieceByIndex(int index);
    void DestroyChessPieces();
    /// Sets up the start position.
    void ResetChessPieces();

    /// The placement field of a FEN.
    std::string GenerateEPDString() const;
    /// False unless there are eight ranks of at most eight squares, which leaves the table as it was,
    /// and false for an unknown letter, which is skipped.
    bool SetStateToEPD(std::string_view epd, CastlingRights rights);
    void DetermineRookSides(CastlingRights rights);

    PiecePtr CreateSerializedPiece(const Serialization::SerializedChessPiece& record);
    void SetState(const Serialization::SerializedChessTable& record);

private:
    friend class ChessPiece;
    friend class King;

    void Internal_OnPreChessPieceMoved(const MoveInfo& move);
    void Internal_OnChessPieceMoved(const MoveInfo& move);
    void Internal_OnCastle(const PiecePtr& king, const PiecePtr& rook, TileIndex before, TileIndex after);

    template <class Kind>
    std::shared_ptr<Kind> Add(std::shared_ptr<Kind> piece);
    void RefreshOccupant(TileIndex index);
    void MarkPiecesWithoutRights(CastlingRights rights);

    TableLink link_ = std::make_shared<ChessTable*>(this);
    std::vector<PiecePtr> m_ChessPieces;
};

}  // namespace ChessEngine
