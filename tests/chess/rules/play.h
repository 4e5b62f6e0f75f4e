#pragma once

#include <string>

#include "chess/rules/instance.h"
#include "chess/rules/text.h"

namespace ChessEngine {

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

/// Plays moves such as "e2e4 e7e5". False as soon as one is refused.
inline bool Play(Instance& game, std::string_view moves) {
    for (const std::string_view move : chess::text::Split(moves, ' ')) {
        const PiecePtr piece = game.Table.GetTileByID(move.substr(0, 2))->GetPiece();
        ChessTableTile* to = game.Table.GetTileByID(move.substr(2, 2));
        to->MovePieceToTile(piece);
        if (!piece || piece->GetTile() != to) return false;
    }
    return true;
}

}  // namespace ChessEngine
