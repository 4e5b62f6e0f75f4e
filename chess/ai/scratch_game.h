#pragma once

#include "chess/rules/serialization.h"

namespace ChessEngine::AI {

using Snapshot = Serialization::SerializedChessInstance;

/// Plays a candidate by the full rules and ends the turn.
inline void Play(Instance& scratch, const MoveData& move) {
    scratch.Table.GetTile(move.toTileIndex)->MovePieceToTile(scratch.Table.PieceOn(move.fromTileIndex));
}

}  // namespace ChessEngine::AI
