#pragma once

#include <span>
#include <vector>

#include "engine/render/internal/mesh_batches.h"
#include "engine/render/sunlight.h"

namespace engine::render {

/// The depths that the sun sees. Drawn again only when the sun or something that casts a shadow has moved.
class ShadowMap {
public:
    static constexpr int kSide = 1024;

    ShadowMap();

    /// May leave its own framebuffer and viewport set. False if nothing casts a shadow.
    bool Update(const Sunlight& sun, std::span<const MeshRenderer* const> meshes, MeshBatches& batches);

    GLuint Texture() const { return depths_; }
    /// From the world to texture coordinates and depth.
    Mat4 Lookup() const;
    /// Whether some of the drawn shadows may fall on the item. Beyond the casters' outlines the map holds
    /// nothing, so what lies wholly there is lit all over and can be drawn without looking it up.
    bool Reaches(const MeshItem& item) const;

private:
    gl::Texture depths_;
    gl::Framebuffer framebuffer_;
    gl::Program program_;
    Mat4 drawnView_{0};
    std::vector<MeshItem> drawnCasters_;
    /// Where the drawn casters lie in the sun's view, widened by as far as a lookup reads around its place.
    Rect drawnReach_;
};

}  // namespace engine::render
