#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// How long a run's frames took, and how much memory it needed.
class FrameStats {
public:
    void BeginFrame();
    void BeginDrawing();
    void EndDrawing(int drawCalls);
    /// All of the frame that was not drawing counts as logic.
    void EndFrame();

    std::string Json() const;

private:
    std::chrono::steady_clock::time_point frameStart_;
    std::chrono::steady_clock::time_point drawingStart_;
    double drawingMs_ = 0;
    std::optional<double> firstFrameMs_;
    /// The system's monotonic clock then, which another process can hold against the time it started this.
    std::optional<double> firstFrameClockMs_;
    std::vector<double> logicMs_;
    std::vector<double> drawMs_;
    int mostDrawCalls_ = 0;
};

}  // namespace host
