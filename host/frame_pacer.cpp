#include "host/frame_pacer.h"

#include <thread>

#include "engine/core/time.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrame =
    std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(engine::Time::kFrameSeconds));
/// After a longer stall the game goes on from where it was, rather than rushing past the player.
constexpr auto kLongestCatchUp = 250ms;
constexpr int kMostUndrawnFrames = 15;

}  // namespace

bool FramePacer::AwaitFrame() {
    std::this_thread::sleep_until(due_);
    const auto now = std::chrono::steady_clock::now();
    due_ = std::max(due_, now - kLongestCatchUp) + kFrame;
    const bool draw = now < due_ || undrawnFrames_ == kMostUndrawnFrames;
    undrawnFrames_ = draw ? 0 : undrawnFrames_ + 1;
    return draw;
}

}  // namespace host
