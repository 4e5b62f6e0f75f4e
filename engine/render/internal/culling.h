#pragma once

#include "engine/core/math.h"

namespace engine::render {

/// Whether a box lies wholly beyond one side of the view. With `keepNear`, what is too near still counts as
/// in view.
inline bool IsOutOfView(const Mat4& toClipSpace, Vec3 boxMin, Vec3 boxMax, bool keepNear = false) {
    const Vec4 center((boxMin + boxMax) / 2.0f, 1);
    const Vec3 half = glm::abs(boxMax - boxMin) / 2.0f;
    const auto isBeyond = [&](Vec4 side) {
        return glm::dot(side, center) + glm::dot(glm::abs(Vec3(side)), half) < 0;
    };
    const Mat4 rows = glm::transpose(toClipSpace);
    for (int axis = 0; axis < 3; ++axis) {
        if (isBeyond(rows[3] - rows[axis])) return true;
        if (isBeyond(rows[3] + rows[axis]) && !(keepNear && axis == 2)) return true;
    }
    return false;
}

}  // namespace engine::render
