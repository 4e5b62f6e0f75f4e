#pragma once

#include <functional>

#include "engine/core/ref.h"

namespace engine {

namespace MainThread {

/// Has `action` called at the start of the next frame. Any thread.
void Post(std::function<void()> action);
/// The same, unless `owner` has been destroyed by then. Take the handle on the main thread.
void Post(Handle owner, std::function<void()> action);
/// Calls what has been posted so far. The loop does this every frame.
void RunPosted();

}  // namespace MainThread

/// Says, for as long as it lives, that another thread owes the game an answer. A host that steps the
/// clock itself waits for that answer before the next frame, so the holder must never wait for a frame.
class PendingWork {
public:
    PendingWork();
    ~PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;

    /// False if some is still pending after that many seconds of the device's time.
    static bool WaitForAll(double timeoutSeconds);
};

}  // namespace engine
