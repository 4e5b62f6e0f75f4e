#pragma once

#include "engine/core/clock.h"
#include "engine/core/function_ref.h"

/// How the loop moves what engine::Time reports.
namespace engine::timekeeper {

/// Starts again from zero, on `clock` or, when that is null, on the device's time.
void Reset(const Clock* clock);
void BeginFrame();
/// Calls `step` once for each fixed step that has fallen due.
void RunFixedSteps(FunctionRef<void()> step);

}  // namespace engine::timekeeper
