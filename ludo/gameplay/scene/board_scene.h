#pragma once

#include "engine/core/template.h"

namespace qo::ludo::gameplay {
class BoardManager;
class BoardTile;
class Pawn;
}  // namespace qo::ludo::gameplay

namespace qo::ludo::gameplay::scene {

/// The board with its tiles, at the centre of `parent`. Inside it, lengths are board units.
engine::Ref<BoardManager> AddBoard(engine::Ref<engine::Object> parent);
engine::Refs<BoardTile> PathOf(const BoardManager& board, int seat);
/// In its base, and inactive until its seat is taken.
engine::Ref<Pawn> AddPawn(engine::Ref<engine::Object> layer, int seat, int index);
/// What is seen where a pawn is killed.
engine::Template PawnCutTemplate();

}  // namespace qo::ludo::gameplay::scene
