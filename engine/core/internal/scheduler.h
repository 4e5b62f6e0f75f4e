#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/routine.h"

/// Keeps the waiting routines and resumes them first in, first out.
namespace engine::scheduler {

/// `beforeFirstStep` sees the job before any of the routine has run, so that even its first step can be
/// stopped.
Job Start(const Tracked& owner, Routine routine, FunctionRef<void(const Job&)> beforeFirstStep);
void ResumeDue();
void ResumeAtEndOfFrame();
void StopAll();

}  // namespace engine::scheduler
