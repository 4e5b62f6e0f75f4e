#pragma once

#include <optional>

#include "chess/game/board/visual_chess_table_tile.h"

namespace ChessEngine::Game {

/// Marks the two squares of the last move, and the square of a king in check for as long as the check
/// lasts, on the board of the manager on the same object.
class BoardMarks : public Component {
public:
    TileMaterial lastMoveMaterial;
    TileMaterial checkMaterial;

    /// Shows the marks that the game as it stands calls for.
    void Refresh();

private:
    struct Move {
        TileIndex from;
        TileIndex to;
    };

    void OnAttach() override;
    void Forget();
    void Mark(TileIndex square, const TileMaterial& material) const;

    Ref<ChessGameManager> manager_;
    std::optional<Move> lastMove_;
};

}  // namespace ChessEngine::Game
