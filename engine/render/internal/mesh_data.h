#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// A mesh's triangles and the box around them.
struct Mesh::Data : std::enable_shared_from_this<Data> {
    Shape shape;
    Vec3 boundsMin;
    Vec3 boundsMax;
    /// No other mesh of this process has had it.
    int serial = 0;
};

}  // namespace engine
