#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct Task;

/// What a routine can `co_await` besides another routine. Made by the functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;

    explicit Wait(Kind waitKind, double waitSeconds = 0) : kind(waitKind), seconds(waitSeconds) {}
    explicit Wait(std::function<bool()> waitCondition)
        : kind(Kind::Condition), condition(std::move(waitCondition)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Suspend(*routine.promise().task, routine);
    }
    void await_resume() const {}

private:
    void Suspend(Task& task, std::coroutine_handle<> routine);
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
/// Until this frame has been drawn (or would have been).
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Game seconds, and at least until the next frame.
inline Wait Seconds(double seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
/// Goes on at once if `condition` holds, else in the first frame in which it does. Capture only `this`,
/// references and Refs in it: g++ 12 destroys other captures twice inside a `co_await`.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// A coroutine that spreads its work over frames. It does nothing until a component runs it, or another
/// routine awaits it and thereby makes it part of itself. Take arguments by value, and never write one
/// as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) noexcept {
            return finished.promise().caller;
        }
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) {
        coroutine_.promise().task = caller.promise().task;
        coroutine_.promise().caller = caller;
        return coroutine_;
    }
    void await_resume() const {
        if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
    }

private:
    friend struct Task;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// A routine or delayed call that has been started. Dropping the Job does not stop it.
class Job {
public:
    Job() = default;
    explicit Job(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    /// Harmless at any time. A routine that stops itself goes on to its next wait.
    void Stop();
    /// `co_await job.Finished()` waits for its end.
    Wait Finished() const;

private:
    std::weak_ptr<Task> task_;
};

/// Runs `routine` to its first wait, and from there on until it ends or `owner` is destroyed.
/// For plain Tracked classes; components have their own Run.
Job Run(const Tracked& owner, Routine routine);
/// Calls `action` after that many game seconds, unless `owner` is destroyed first.
Job After(const Tracked& owner, double seconds, std::function<void()> action);

}  // namespace engine
