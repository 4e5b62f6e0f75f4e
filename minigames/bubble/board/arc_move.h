#pragma once

#include "engine/core/object.h"

namespace BubbleShooter {

/// Takes `object` to `destination` in `duration` seconds. On the way it is pushed aside by `manipulate`
/// times the seconds from the nearer end of the journey.
engine::Routine ArcMove(engine::Ref<engine::Object> object, engine::Vec3 destination, float duration,
                        engine::Vec3 manipulate);

}  // namespace BubbleShooter
