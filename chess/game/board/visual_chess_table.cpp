/*
 * Builds the visible board from a rules table and keeps it in step. Initialize drops the old
 * views, makes the tiles and then the pieces, and then listens for pieces created or destroyed
 * later. Searches for a piece's view go through FindLiveView, so a view waiting to be destroyed is
 * not found.
 */
#include "chess/game/board/visual_chess_table.h"

#include "chess/game/board/visual_chess_piece.h"
#include "chess/game/board/visual_chess_table_tile.h"

namespace ChessEngine::Game {

void VisualChessTable::Initialize(ChessTable& table) {
    // Must come before table_ is replaced, because Clear uses the old link to stop listening to
    // the old table.
    Clear();
    table_ = table.Link();
    for (int y = 0; y < kBoardSize; ++y) {
        for (int x = 0; x < kBoardSize; ++x) CreateVisualTile(*table.GetTile(x, y));
    }
    // Pieces come after the tiles, since each new view asks at once for its square's position. One
    // that cannot be made is logged, and the rest are still built.
    for (int index = 0; index < table.PieceCount(); ++index) {
        if (!CreateVisualPiece(table.GetPieceByIndex(index))) {
            Log::Warning("Failed to create visual representation of chess piece in index '{}'!", index);
        }
    }
    table.ChessPieceCreated.Listen(*this, &VisualChessTable::OnChessPieceCreated);
    table.ChessPieceDestroyed.Listen(*this, &VisualChessTable::OnChessPieceDestroyed);
}

void VisualChessTable::Clear() {
    // The link gives null once the old table is gone, and then there is nothing to stop listening
    // to.
    if (ChessTable* old = Table()) {
        old->ChessPieceCreated.Remove(*this);
        old->ChessPieceDestroyed.Remove(*this);
    }
    for (auto& file : VisualTiles) {
        for (Ref<VisualChessTableTile>& tile : file) {
            if (!tile) continue;
            // At once, since it points into the old table and could still be tapped in this frame.
            tile->GetObject().SetActive(false);
            // Empties the slot before the object is destroyed, so GetVisualTile no longer returns
            // the old tile.
            std::exchange(tile, {})->GetObject().Destroy();
        }
    }
    // The list is emptied first, so new views start again at index 0 and searches cannot meet the
    // old ones.
    for (const Ref<VisualChessPiece>& view : std::exchange(m_VisualChessPieces, {})) {
        if (view) view->GetObject().Destroy();
    }
}

void VisualChessTable::CreateVisualTile(ChessTableTile& tile) {
    if (!tileTemplate) return Log::Warning("Failed to instantiate visual tile on VisualChessTable!");
    const auto view = engine::Instantiate(tileTemplate, GetObject())->Get<VisualChessTableTile>();
    view->Initialize(this, tile);
    view->ResetMaterial();
    VisualTiles[tile.TileIndex.x][tile.TileIndex.y] = view;
}

Ref<VisualChessTableTile> VisualChessTable::GetVisualTileByID(std::string_view id) const {
    // An unknown id, or no table at all, gives an empty result.
    const ChessTableTile* tile = Table() ? Table()->GetTileByID(id) : nullptr;
    return tile ? GetVisualTile(*tile) : nullptr;
}

Ref<VisualChessPiece> VisualChessTable::GetVisualPiece(const PiecePtr& piece) const {
    return FindLiveView([&piece](const PiecePtr& shown) { return shown == piece; });
}

Ref<VisualChessPiece> VisualChessTable::GetVisualPieceByTileIndex(TileIndex index) const {
    return FindLiveView([index](const PiecePtr& shown) { return shown->GetTileIndex() == index; });
}

Ref<VisualChessPiece> VisualChessTable::FindLiveView(engine::FunctionRef<bool(const PiecePtr&)> shows) const {
    for (const Ref<VisualChessPiece>& view : m_VisualChessPieces) {
        // The order matters: an entry may be empty, and the predicate reads the piece, so it is
        // asked last.
        if (view && !view->GetObject().IsDoomed() && shows(view->Piece)) return view;
    }
    return {};
}

Ref<VisualChessPiece> VisualChessTable::CreateVisualPiece(const PiecePtr& piece) {
    // A null piece is looked up as None, so without a template for None it ends in the warning
    // below.
    const auto recipe = pieceTemplates.find(piece ? piece->GetChessPieceType() : ChessPieceType::None);
    if (recipe == pieceTemplates.end()) {
        Log::Warning(
            "VisualChessTable component failed to create visual piece for a chess piece with an invalid "
            "type! (Not pawn, rook, knight, bishop, queen, nor king.)");
        return {};
    }
    const auto view = engine::Instantiate(recipe->second, GetObject())->Get<VisualChessPiece>();
    view->Initialize(this, piece);
    m_VisualChessPieces.push_back(view);
    return view;
}

void VisualChessTable::OnChessPieceCreated(const PiecePtr& piece, TileIndex /*index*/) {
    // A piece that already has a live view gets no second one; if its view is doomed, a new one is
    // made.
    if (!GetVisualPiece(piece) && !CreateVisualPiece(piece)) {
        Log::Warning("Failed to create visual representation of chess piece!");
    }
}

void VisualChessTable::OnChessPieceDestroyed(const PiecePtr& piece) {
    // The entry stays in the list, so the other views keep their indexes.
    if (const auto view = GetVisualPiece(piece)) view->GetObject().Destroy();
}

}  // namespace ChessEngine::Game
