#pragma once

#include "engine/core/object.h"

namespace engine::render {

/// The object's transform with its rotation replaced by the viewer's.
inline Mat4 FacingViewer(const Object& object, Quat viewRotation) {
    Mat4 transform = glm::scale(glm::mat4_cast(viewRotation), object.WorldScale());
    transform[3] = Vec4(object.Position(), 1);
    return transform;
}

}  // namespace engine::render
