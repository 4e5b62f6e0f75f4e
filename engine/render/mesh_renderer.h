#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

/// How a surface looks.
struct Material {
    /// An alpha below 1 makes it see-through.
    Color color = kWhite;
    /// Repeats.
    Sprite texture;
    Vec2 textureOffset;
    /// 0 is chalk, 1 is lacquer with a tight highlight and a sheen at its edges.
    float gloss = 0.3f;
    Color glow = kBlack;
    bool lit = true;
    /// For a texture with holes or soft edges, such as a net.
    bool seeThrough = false;
    bool twoSided = false;
};

/// Shows a mesh at its object's pose.
class MeshRenderer : public Component {
public:
    Mesh mesh;
    /// One for each slot of the mesh; the last serves any further slots.
    std::vector<Material> materials{Material{}};
    bool castsShadow = true;
    bool receivesShadow = true;

    MeshRenderer() = default;
    explicit MeshRenderer(Mesh shown, Material material = {})
        : mesh(std::move(shown)), materials{std::move(material)} {}
};

}  // namespace engine
