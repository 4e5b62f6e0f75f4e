#pragma once

#include <array>

#include "chess/game/names.h"
#include "chess/rules/chess_piece.h"
#include "chess/rules/chess_table.h"
#include "engine/core/template.h"

namespace ChessEngine::Game {

class VisualChessPiece;
class VisualChessTableTile;

/// Shows a table as 64 square objects and an object for each piece. It follows the table and never changes
/// it.
class VisualChessTable : public Component {
public:
    engine::Template tileTemplate;
    std::map<ChessPieceType, engine::Template> pieceTemplates;
    /// By file, then rank.
    std::array<std::array<Ref<VisualChessTableTile>, kBoardSize>, kBoardSize> VisualTiles;

    /// Replaces whatever it showed before.
    void Initialize(ChessTable& table);
    /// Null before Initialize, and once the table is gone.
    ChessTable* Table() const { return table_ ? *table_ : nullptr; }

    Ref<VisualChessTableTile> GetVisualTile(int x, int y) const { return VisualTiles.at(x).at(y); }
    Ref<VisualChessTableTile> GetVisualTile(TileIndex index) const { return GetVisualTile(index.x, index.y); }
    Ref<VisualChessTableTile> GetVisualTile(const ChessTableTile& tile) const {
        return GetVisualTile(tile.TileIndex);
    }
    Ref<VisualChessTableTile> GetVisualTileByID(std::string_view id) const;

    /// These two pass over a view that is about to be destroyed.
    Ref<VisualChessPiece> GetVisualPiece(const PiecePtr& piece) const;
    Ref<VisualChessPiece> GetVisualPieceByTileIndex(TileIndex index) const;
    /// The list keeps an empty entry for each view that was destroyed since Initialize.
    Ref<VisualChessPiece> GetVisualPieceByIndex(int index) const { return m_VisualChessPieces.at(index); }
    int VisualPieceCount() const { return static_cast<int>(m_VisualChessPieces.size()); }

    Ref<VisualChessPiece> CreateVisualPiece(const PiecePtr& piece);

private:
    void Clear();
    void CreateVisualTile(ChessTableTile& tile);
    void OnChessPieceCreated(const PiecePtr& piece, TileIndex index);
    void OnChessPieceDestroyed(const PiecePtr& piece);
    Ref<VisualChessPiece> FindLiveView(engine::FunctionRef<bool(const PiecePtr&)> shows) const;

    TableLink table_;
    Refs<VisualChessPiece> m_VisualChessPieces;
};

}  // namespace ChessEngine::Game
