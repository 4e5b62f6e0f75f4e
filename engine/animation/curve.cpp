/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {

float Curve::At(float time) const {
    if (keys_.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = next[-1];
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // An S-shaped step between the values, plus a slope term that vanishes at both keys. Linear at
    // 0.25 gives 0.15625 + 0.09375 = 0.25.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slopeOut * rest - to.slopeIn * t);
}

}  // namespace engine
