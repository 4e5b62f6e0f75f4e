/*
 * Hands calls from any thread to the one that runs the loop, and counts the answers other threads
 * still owe. Both live in one Mailbox under one mutex.
 */
#include "engine/core/main_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::condition_variable workDone;
    int pendingWork = 0;
};

Mailbox& TheMailbox() {
    static auto* mailbox = new Mailbox;
    return *mailbox;
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(TheMailbox().mutex);
    TheMailbox().posted.push_back(std::move(action));
}

void MainThread::Post(Handle owner, std::function<void()> action) {
    Post([owner, action = std::move(action)] {
        // Checked when the action's turn comes, not when it is posted.
        if (owner.Resolve()) action();
    });
}

void MainThread::RunPosted() {
    std::unique_lock lock(TheMailbox().mutex);
    // Takes the whole batch and unlocks before running it: an action may post again, which would
    // deadlock on a held mutex. What it posts waits for the next call.
    const auto actions = std::exchange(TheMailbox().posted, {});
    lock.unlock();
    for (const auto& action : actions) Log::Guard(action);
}

PendingWork::PendingWork() {
    const std::lock_guard lock(TheMailbox().mutex);
    ++TheMailbox().pendingWork;
}

PendingWork::~PendingWork() {
    const std::lock_guard lock(TheMailbox().mutex);
    if (--TheMailbox().pendingWork == 0) TheMailbox().workDone.notify_all();
}

bool PendingWork::WaitForAll(double timeoutSeconds) {
    // Waiting releases the lock, so that holders can count down; with nothing pending the result
    // is true at once.
    std::unique_lock lock(TheMailbox().mutex);
    return TheMailbox().workDone.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                          [] { return TheMailbox().pendingWork == 0; });
}

}  // namespace engine
