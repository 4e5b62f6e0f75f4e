#pragma once

#include "engine/core/object.h"

namespace qo::ludo::gameplay {
class BoardManager;
class PlayerManager;
}  // namespace qo::ludo::gameplay

namespace qo::ludo::gameplay::scene {

/// The four seats: their cards around the board at the centre of `table`, their pawns and signs on it, and
/// the first seat's buttons in `buttonRow`.
engine::Ref<PlayerManager> AddSeats(engine::Ref<engine::Object> table, const BoardManager& board,
                                    engine::Ref<engine::Object> buttonRow);

}  // namespace qo::ludo::gameplay::scene
