/*
 * Runs coroutines as tasks that advance from wait to wait. Start wraps a Routine in a Task, runs
 * it to its first wait and parks it in the Waiting list; ResumeDue and ResumeAtEndOfFrame later
 * resume those whose wait is over. Each wait reports itself through Wait::Suspend, which stores in
 * the task what to wait for and which coroutine to resume. A task ends when its body finishes,
 * when it is stopped, or when its owner no longer resolves.
 */
#include "engine/core/routine.h"

#include <optional>
#include <vector>

#include "engine/core/internal/scheduler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

/// One started routine, together with the routines it is awaiting.
struct Task {
    Handle owner;
    std::optional<Routine> routine;
    // The nested routine that reached the current wait. When it finishes, its caller goes on
    // within the same resume.
    std::coroutine_handle<> innermost;

    Wait::Kind waitKind = Wait::Kind::NextFrame;
    std::int64_t waitingSinceFrame = 0;
    double wakeTime = 0;
    std::function<bool()> condition;

    bool executing = false;
    bool stopped = false;

    Task(Handle taskOwner, Routine body) : owner(taskOwner), routine(std::move(body)) {
        routine->coroutine_.promise().task = this;
        innermost = routine->coroutine_;
    }

    bool IsLive() const { return !stopped && owner.Resolve(); }

    void Stop() {
        stopped = true;
        // A coroutine or condition that is still running must not be destroyed under itself. The
        // flag suffices: Resume cleans up once control returns, and after a condition the next
        // pass does.
        if (executing) return;
        condition = nullptr;
        // Moved out first, because a local variable's destructor may stop this task again.
        const std::optional<Routine> ended = std::move(routine);
        routine.reset();
    }

    bool IsDue() {
        // Sums of frame lengths are inexact; a wait of whole frames must not run one frame over.
        constexpr double kSlack = 1e-6;
        // A wait begun in this frame is never due in it, so even Seconds(0) lasts until the next
        // one. End-of-frame waits belong to ResumeAtEndOfFrame alone.
        if (waitKind == Wait::Kind::EndOfFrame || waitingSinceFrame == Time::FrameCount()) return false;
        switch (waitKind) {
            // Ten steps of 0.1 add up to 0.9999999999999999, which the slack accepts for a wake
            // time of 1.
            case Wait::Kind::Seconds: return Time::Now() + kSlack >= wakeTime;
            case Wait::Kind::RealSeconds: return Time::Real() + kSlack >= wakeTime;
            case Wait::Kind::Condition: return ConditionHolds();
            default: return true;
        }
    }

    bool ConditionHolds() {
        bool holds = false;
        executing = true;
        if (!Log::Guard([&] { holds = condition(); })) stopped = true;
        executing = false;
        // The condition may itself have stopped the task or destroyed its owner, so being true is
        // not enough.
        return holds && IsLive();
    }

    void Resume() {
        executing = true;
        innermost.resume();
        executing = false;
        if (routine->coroutine_.done()) {
            stopped = true;
            // Rethrows what escaped the outermost routine, so that it is logged here and does not
            // reach the other tasks.
            Log::Guard([this] { routine->await_resume(); });
        }
        if (!IsLive()) Stop();
    }
};

namespace {

using Tasks = std::vector<std::shared_ptr<Task>>;

/// In the order in which they began to wait.
Tasks& Waiting() {
    static Tasks tasks;
    return tasks;
}

template <class IsDue>
void ResumeWhere(IsDue isDue) {
    Tasks& waiting = Waiting();
    // Tasks that wait again join the end of the list, beyond this pass.
    for (size_t i = 0, count = waiting.size(); i < count; ++i) {
        // Looked up by index on each turn, because a resumed task may start others and make the
        // vector reallocate.
        Task& task = *waiting[i];
        if (!task.IsLive()) {
            task.Stop();
            waiting[i] = nullptr;
        } else if (isDue(task)) {
            // Moving it out leaves a null for the final erase, and this pointer keeps the task
            // alive while it runs.
            std::shared_ptr<Task> resumed = std::move(waiting[i]);
            resumed->Resume();
            if (resumed->IsLive()) waiting.push_back(std::move(resumed));
        }
    }
    std::erase(waiting, nullptr);
}

Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Wait::Suspend(Task& task, std::coroutine_handle<> routine) {
    task.innermost = routine;
    task.waitKind = kind;
    task.waitingSinceFrame = Time::FrameCount();
    task.wakeTime = seconds + (kind == Kind::RealSeconds ? Time::Real() : Time::Now());
    task.condition = std::move(condition);
}

bool Job::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsLive();
}

void Job::Stop() {
    if (const auto task = task_.lock()) task->Stop();
}

Wait Job::Finished() const {
    // The copied Job holds only a weak pointer, so waiting does not prolong the task. A default
    // Job counts as finished, and the wait is over at once.
    return Until([job = *this] { return !job.IsRunning(); });
}

Job Run(const Tracked& owner, Routine routine) {
    return scheduler::Start(owner, std::move(routine), [](const Job&) {});
}

Job After(const Tracked& owner, double seconds, std::function<void()> action) {
    return Run(owner, CallAfter(seconds, std::move(action)));
}

Job scheduler::Start(const Tracked& owner, Routine routine, FunctionRef<void(const Job&)> beforeFirstStep) {
    auto task = std::make_shared<Task>(owner.GetHandle(), std::move(routine));
    const Job job(task);
    // Hands out the Job before any of the body has run, since the first step may already end the
    // task.
    beforeFirstStep(job);
    task->Resume();
    if (task->IsLive()) Waiting().push_back(std::move(task));
    return job;
}

void scheduler::ResumeDue() {
    ResumeWhere([](Task& task) { return task.IsDue(); });
}

void scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const Task& task) { return task.waitKind == Wait::Kind::EndOfFrame; });
}

void scheduler::StopAll() {
    // The list is emptied first, so a routine started by a destructor during the stops joins a new
    // list, not the one being iterated.
    for (const auto& task : std::exchange(Waiting(), {})) task->Stop();
}

}  // namespace engine
