#pragma once

#include "engine/animation/spline.h"
#include "engine/core/object.h"

namespace ColorsRoad {

/// Draws the road along `line`, which runs a ball's radius above its surface.
void AddRoadway(engine::Ref<engine::Object> segment, const engine::Spline& line);
/// Floating islands and balloons to both sides of `line`; the same ones for the same seed.
void AddScenery(engine::Ref<engine::Object> segment, const engine::Spline& line, int seed);

}  // namespace ColorsRoad
