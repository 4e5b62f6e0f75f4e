/*
 * Collects the timings of a run and reports them as JSON. A frame goes from BeginFrame to
 * EndFrame, with BeginDrawing and EndDrawing between them if it is drawn.
 */
#include "host/frame_stats.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <sys/resource.h>
#include <time.h>

namespace host {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Set during static initialisation, so the time to the first frame includes the start-up work that
// follows.
const SteadyClock::time_point kProgramStart = SteadyClock::now();

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Takes the nearest rank from a sorted copy. Of four samples, p50 is at ceil(2) - 1 = 1, the
// second smallest, and p99 at ceil(3.96) - 1 = 3. The share must be above 0, or the index would
// wrap.
std::string Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&samples](double share) {
        return samples.empty() ? 0 : samples[static_cast<size_t>(std::ceil(share * samples.size())) - 1];
    };
    return fmt::format(R"({{"p50":{:.3f},"p99":{:.3f},"max":{:.3f}}})", at(0.5), at(0.99), at(1));
}

double MonotonicClockMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void FrameStats::BeginFrame() {
    frameStart_ = SteadyClock::now();
    // Without this, an undrawn frame would subtract the previous frame's drawing time in EndFrame.
    drawingMs_ = 0;
}

void FrameStats::BeginDrawing() {
    drawingStart_ = SteadyClock::now();
}

void FrameStats::EndDrawing(int drawCalls) {
    drawingMs_ = MillisecondsSince(drawingStart_);
    drawMs_.push_back(drawingMs_);
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    if (!firstFrameMs_) {
        firstFrameMs_ = MillisecondsSince(kProgramStart);
        firstFrameClockMs_ = MonotonicClockMs();
    }
}

void FrameStats::EndFrame() {
    logicMs_.push_back(MillisecondsSince(frameStart_) - drawingMs_);
}

std::string FrameStats::Json() const {
    // Undrawn frames count in "frames" but add no sample to "draw_ms".
    return fmt::format(
        R"({{"first_frame_ms":{:.1f},"first_frame_clock_ms":{:.3f},"frames":{},"logic_ms":{},"draw_ms":{},)"
        R"("draw_calls_max":{},"peak_rss_mb":{:.1f}}})",
        firstFrameMs_.value_or(0), firstFrameClockMs_.value_or(0), logicMs_.size(), Percentiles(logicMs_),
        Percentiles(drawMs_), mostDrawCalls_, PeakMegabytes());
}

}  // namespace host
