#pragma once

#include "engine/core/routine.h"

namespace minigames {

/// Shows "3", "2", "1" and "Go" in the middle of the screen, each for one game second and with its sound.
/// `co_await` it before play begins. It takes its numbers away if it is stopped.
engine::Routine StartCount();

}  // namespace minigames
