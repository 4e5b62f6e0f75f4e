#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/internal/mesh_batches.h"
#include "engine/render/internal/shadow_map.h"
#include "engine/render/sunlight.h"

namespace engine::render {

/// Draws the lit meshes that one camera sees.
class MeshPass {
public:
    explicit MeshPass(MeshStore& store) : store_(store), batches_(store) {}

    /// Sorts out what is in view, and draws the shadow map, which may leave another framebuffer and
    /// viewport set. `sun` may be null. False if no mesh is in view.
    bool Prepare(const Camera& camera, const Sunlight* sun, std::span<const MeshRenderer* const> meshes);
    void DrawSolid();
    void DrawSeeThrough();

private:
    void AddItems(const MeshRenderer& renderer);
    void UseShader(const MeshKind& kind);
    void SetUniforms(const gl::Program& program) const;

    MeshStore& store_;
    MeshBatches batches_;
    std::optional<ShadowMap> shadowMap_;
    /// By whether they are textured, lit and shadowed.
    std::optional<gl::Program> programs_[2][2][2];
    const gl::Program* programInUse_ = nullptr;

    const Sunlight defaultSun_{};
    const Camera* camera_ = nullptr;
    const Sunlight* sun_ = nullptr;
    Mat4 viewProjection_{1};
    bool hasShadows_ = false;
    std::vector<MeshItem> solid_;
    std::vector<MeshItem> seeThrough_;
};

}  // namespace engine::render
