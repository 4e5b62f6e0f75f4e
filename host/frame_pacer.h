#pragma once

#include <chrono>

namespace host {

/// Keeps sixty frames of logic to the second of the machine's time, at the cost of drawing if need be.
class FramePacer {
public:
    /// Sleeps until the next frame is due. False if that frame is so late that it should not be drawn.
    bool AwaitFrame();
    /// Forgets the time that has passed without frames.
    void Restart() { due_ = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
    int undrawnFrames_ = 0;
};

}  // namespace host
