/*
 * Runs a task after a delay by means of a helper object of its own, listed under its owner's
 * instance id. Either the delay ends and Finish runs the task, or removeTasks cancels it first.
 */
#include "minigames/soccer/support/run_after.h"

namespace SoccerStrike {

// The owner must not be null, since its id is the key of the list.
Ref<RunAfter> RunAfter::runAfter(Ref<Object> owner, std::function<void()> task, float delay) {
    const Ref<RunAfter> waiting = Object::Create("RunAfter")->Add<RunAfter>();
    waiting->_owner = owner;
    waiting->_task = std::move(task);
    waiting->After(delay, [waiting] { waiting->Finish(); });
    (*Hash)[owner->InstanceId()].push_back(waiting);
    return waiting;
}

void RunAfter::Finish() {
    GetObject().Destroy();
    if (!_owner || _owner->IsDoomed()) return;
    // Detached first: a task often starts a new turn, which removes its owner's tasks.
    removeTask(_owner, this);
    _task();
}

void RunAfter::removeTasks(Ref<Object> owner) {
    // The whole list leaves the map before the loop, so the owner has no tasks listed while they
    // are being canceled.
    const auto entry = Hash->extract(owner->InstanceId());
    if (!entry) return;
    for (const Ref<RunAfter>& waiting : entry.mapped()) {
        if (!waiting) continue;
        waiting->CancelDelayedCalls();
        waiting->GetObject().Destroy();
    }
}

// Changes only the list: the delayed call stays, and a task that still waits will run.
void RunAfter::removeTask(Ref<Object> owner, Ref<RunAfter> task) {
    const auto entry = Hash->find(owner->InstanceId());
    if (entry != Hash->end()) std::erase(entry->second, task);
}

}  // namespace SoccerStrike
