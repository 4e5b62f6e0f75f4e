#pragma once

#include "engine/core/object.h"

namespace engine {

/// Bends the limb that ends in `tip` (its parent is the elbow, and that one's the shoulder) so that the tip
/// comes as near to `target` as it can. The elbow points towards `bendHint`, a direction in the world.
/// `weight` is how much of the way it goes from the present pose.
void Reach(Object& tip, Vec3 target, Vec3 bendHint, float weight = 1);

}  // namespace engine
