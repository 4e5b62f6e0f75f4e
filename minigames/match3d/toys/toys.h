#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace Match3D {

/// A model for the heap, centred on its origin and about as bulky as every other.
struct Toy {
    std::string name;
    engine::Mesh mesh;
    /// The angles that show it best to a camera that looks straight down.
    engine::Vec3 showAngles;
};

std::vector<Toy> MakeToys();

}  // namespace Match3D
