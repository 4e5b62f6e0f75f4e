#pragma once

#include "engine/render/mesh.h"

namespace SoccerStrike {

/// A ball of twelve dark and twenty white panels with seams between them.
engine::Shape BallShape(float radius);

}  // namespace SoccerStrike
