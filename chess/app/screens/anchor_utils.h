#pragma once

#include "engine/ui/box.h"

namespace ReDuzur {

enum class Corner { TopLeft, BottomRight, TopRight, BottomLeft };

namespace AnchorUtils {

/// Ties that corner of the box to the same corner of its parent.
inline void SetRectToCorner(engine::Box& rect, Corner corner) {
    const bool isRight = corner == Corner::BottomRight || corner == Corner::TopRight;
    const bool isTop = corner == Corner::TopLeft || corner == Corner::TopRight;
    const engine::Vec2 point{isRight ? 1 : 0, isTop ? 1 : 0};
    rect.SetPivot(point).Place(point);
}

}  // namespace AnchorUtils

}  // namespace ReDuzur
