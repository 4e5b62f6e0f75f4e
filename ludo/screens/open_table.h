#pragma once

#include <memory>

#include "ludo/session/game_type_data.h"

namespace qo::ludo::ui {

/// Leaves the menus for the table, unless a game has been started already.
void OpenTable(std::shared_ptr<gameplay::BaseGameType> gameType);

}  // namespace qo::ludo::ui
