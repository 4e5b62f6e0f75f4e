/*
 * Redraws all marks whenever the manager reports a move, a turn, a game's start or end, or a
 * reset. The last move is remembered from its event and dropped when a game starts, is reset or is
 * loaded, while checks are read afresh from the game at each redraw.
 */
#include "chess/game/board/board_marks.h"

#include "chess/game/managers/chess_game_manager.h"

namespace ChessEngine::Game {

void BoardMarks::OnAttach() {
    manager_ = GetObject().Get<ChessGameManager>();
    manager_->ChessPieceMoved.Listen(*this, [this](Ref<VisualChessPiece>, const MoveInfo& move) {
        lastMove_ = Move{move.fromTileIndex, move.toTileIndex};
        Refresh();
    });
    manager_->TurnStarted.Listen(*this, [this](ChessColor) { Refresh(); });
    manager_->GameOver.Listen(*this, [this](ChessColor, GameOverReason) { Refresh(); });
    manager_->GameInitialized.Listen(*this, [this] {
        // A position put back from the history has no last move that this has seen.
        manager_->ChessInstance()->LoadedSerializedInstance.Listen(
            *this, [this](const Serialization::SerializedChessInstance&) { Forget(); });
        Forget();
    });
    manager_->PostGameReset.Listen(*this, &BoardMarks::Forget);
}

void BoardMarks::Forget() {
    lastMove_.reset();
    Refresh();
}

void BoardMarks::Refresh() {
    const Ref<VisualChessTable> table = manager_->visualTable;
    if (!table) return;
    // Every tile is cleared first, so that the mark of a check that has been answered does not
    // linger.
    for (const auto& file : table->VisualTiles) {
        for (const Ref<VisualChessTableTile>& tile : file) {
            if (tile) tile->SetMark({});
        }
    }
    if (lastMove_) {
        Mark(lastMove_->from, lastMoveMaterial);
        Mark(lastMove_->to, lastMoveMaterial);
    }
    const Instance* game = manager_->ChessInstance();
    if (!game) return;
    for (const ChessColor color : {ChessColor::White, ChessColor::Black}) {
        const auto king = game->Table.GetKing(color);
        if (king && king->IsInCheck()) Mark(king->GetTileIndex(), checkMaterial);
    }
}

// Uses the table without testing it, so call this only once Refresh has found one. A square
// without a tile is passed over.
void BoardMarks::Mark(TileIndex square, const TileMaterial& material) const {
    if (const Ref<VisualChessTableTile> tile = manager_->visualTable->GetVisualTile(square))
        tile->SetMark(material);
}

}  // namespace ChessEngine::Game
