#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace minigames {

/// The size of the start count's number, and of the box it stands in.
inline constexpr float kStartCountTextSize = 300;
inline const engine::Vec2 kStartCountSize{1000, 420};

/// Shows "3", "2", "1" and "Go" in the middle of the screen, each for one game second and with its sound.
/// `co_await` it before play begins. It takes its numbers away if it is stopped.
engine::Routine StartCount();

}  // namespace minigames
