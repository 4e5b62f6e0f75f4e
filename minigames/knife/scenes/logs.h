#pragma once

#include "minigames/knife/match/game_play_manager.h"

namespace KunaiThrow {

/// One for each stage, in rising difficulty; they come round again after the last.
std::vector<engine::Template> OrdinaryLogs();
std::vector<Bosses> BossLogs();

}  // namespace KunaiThrow
