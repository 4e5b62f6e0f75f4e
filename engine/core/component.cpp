/*
 * Moves a component through its life steps and keeps track of the jobs it has started. CatchUp
 * compares the wanted state with the present one and runs only the steps that differ, so calling
 * it again changes nothing. Routines and delayed calls are kept in separate lists, so stopping one
 * kind leaves the other alone.
 */
#include "engine/core/component.h"

#include "engine/core/internal/scheduler.h"
#include "engine/core/internal/world.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

void Remember(std::vector<Job>& jobs, const Job& job) {
    // Ended jobs are swept out here, so the list does not grow with every call.
    std::erase_if(jobs, [](const Job& old) { return !old.IsRunning(); });
    jobs.push_back(job);
}

void StopEach(std::vector<Job>& jobs) {
    // The list is emptied first, so whatever a stopping job sets off cannot change it during the
    // loop.
    for (Job& job : std::exchange(jobs, {})) job.Stop();
}

Routine CallRepeatedly(double firstSeconds, double periodSeconds, std::function<void()> action) {
    // Counted from the due time rather than from the call, so that the period does not drift.
    for (double due = Time::Now() + firstSeconds;; due += periodSeconds) {
        // With a first wait of 1 and a period of 0.5, a call that comes at 1.03 is followed by a
        // wait of 0.47.
        co_await Seconds(due - Time::Now());
        Log::Guard(action);
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is kept; CatchUp reads it later.
    if (created_) CatchUp();
}

void Component::DestroyComponent() {
    World::Get().Doom(*this);
}

Job Component::Run(Routine routine) {
    if (!object_->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object '{}'", object_->Name());
        return {};
    }
    return scheduler::Start(*this, std::move(routine), [this](const Job& job) { Remember(routines_, job); });
}

void Component::StopRoutines() {
    StopEach(routines_);
}

Job Component::After(double seconds, std::function<void()> action) {
    Remember(delayedCalls_, engine::After(*this, seconds, std::move(action)));
    return delayedCalls_.back();
}

Job Component::Every(double firstSeconds, double periodSeconds, std::function<void()> action) {
    Remember(delayedCalls_,
             engine::Run(*this, CallRepeatedly(firstSeconds, periodSeconds, std::move(action))));
    return delayedCalls_.back();
}

void Component::CancelDelayedCalls() {
    StopEach(delayedCalls_);
}

void Component::CatchUp() {
    if (!created_ && !ended_ && object_->IsActiveInHierarchy()) {
        // Set before the call, so that OnCreate may use SetEnabled without being run a second
        // time.
        created_ = true;
        Log::Guard([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may have disabled the component or deactivated its object.
    const bool shouldRun = enabled_ && !ended_ && object_->IsActiveInHierarchy();
    if (running_ == shouldRun) return;
    running_ = shouldRun;
    if (running_ && !started_) World::Get().QueueStart(*this);
    Log::Guard([this] { running_ ? OnEnable() : OnDisable(); });
}

}  // namespace engine
