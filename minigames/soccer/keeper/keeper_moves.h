#pragma once

#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// The name of the keeper's child that stays on the grass below his hips.
inline constexpr const char* kKeeperFooting = "Footing";

/// Gives the animator of the keeper's figure all the states of keeper_states.h.
void AddKeeperMoves(engine::Animator& animator);
/// Gives the hidden copy its one state: the dive at full stretch, lasting as long as it takes to get there.
void AddKeeperStretch(engine::Animator& animator);

}  // namespace SoccerStrike
