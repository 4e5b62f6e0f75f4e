#pragma once

#include "engine/core/ref.h"

namespace BubbleShooter {

class Bubble;

/// Which links a search follows.
enum class Follow { SameColor, AnyBubble };

inline constexpr int kAnyDistance = -1;

/// The `origins` and all that lies within `maxLinks` of them, nearest first. A frozen bubble joins no group
/// of one colour. Each bubble found is given its place in the wave that would break them.
engine::Refs<Bubble> GetConnectedBubble(engine::Refs<Bubble> origins, int maxLinks, Follow follow);

}  // namespace BubbleShooter
