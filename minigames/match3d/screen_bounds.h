#pragma once

#include "engine/core/math.h"

namespace Match3D {

/// The part of the table that lies within some margins of the screen's edges.
struct ScreenBounds {
    // In logical pixels. The top margin counts outwards, the others inwards.
    float clampMarginMinX = 0;
    float clampMarginMaxX = 0;
    float clampMarginMinY = 0;
    float clampMarginMaxY = 0;
    // In units, added to the bounds that the margins give.
    float offsetxminvalue = 0;
    float offsetxmaxvalue = 0;
    float offsetyminvalue = 0.8f;
    float offsetymaxvalue = -0.25f;

    /// In world x and z, as the main camera sees the table now.
    engine::Rect OnTable() const;
};

}  // namespace Match3D
