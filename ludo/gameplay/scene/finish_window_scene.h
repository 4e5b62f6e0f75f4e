#pragma once

#include "ludo/gameplay/hud/game_finish_window_controller.h"

namespace qo::ludo::gameplay::scene {

/// Inactive.
engine::Ref<controller::GameFinishWindowController> AddFinishWindow(engine::Ref<engine::Object> canvas);

}  // namespace qo::ludo::gameplay::scene
