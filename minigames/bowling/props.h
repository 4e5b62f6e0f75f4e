#pragma once

#include "engine/core/object.h"

namespace bowling {

class PinsWeight;

/// Ten pins on their spots, numbered row by row from the head pin.
engine::Ref<PinsWeight> AddPins(engine::Ref<engine::Object> alley);
/// A ball without its behaviour, hanging from a pivot at the head of the lane.
engine::Ref<engine::Object> AddBall(engine::Ref<engine::Object> alley);

// Both are inactive, and play each time they are activated.
engine::Ref<engine::Object> AddSparkles(engine::Ref<engine::Object> parent);
engine::Ref<engine::Object> AddFlash(engine::Ref<engine::Object> parent);

}  // namespace bowling
