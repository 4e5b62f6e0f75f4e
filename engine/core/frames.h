#pragma once

#include <cmath>

#include "engine/core/time.h"

namespace engine::Time {

/// The number of whole frames nearest to that many seconds.
inline int FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / kFrameSeconds));
}

}  // namespace engine::Time
