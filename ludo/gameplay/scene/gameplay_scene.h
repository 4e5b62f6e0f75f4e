#pragma once

#include "engine/core/template.h"

namespace qo::ludo::gameplay {

/// The table with all that belongs to it. Instantiating it starts the game of the session's game type.
engine::Template GameplayTemplate();

}  // namespace qo::ludo::gameplay
