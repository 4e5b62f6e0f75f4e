/*
 * Draws one camera's meshes in two passes, solid and see-through. Prepare culls and sorts the
 * material slots into two lists and updates the shadow map; DrawSolid and DrawSeeThrough then send
 * the lists through MeshBatches, which calls UseShader before each run. The camera and sun are
 * kept as pointers, so both must outlive the drawing that follows Prepare. Shader variants are
 * built when first needed and kept.
 */
#include "engine/render/internal/mesh_pass.h"

#include <algorithm>

#include "engine/render/internal/culling.h"
#include "engine/render/internal/mesh_shader.h"

namespace engine::render {
namespace {

// Unit 0 is left to the picture, whose sampler is never set and so keeps its default of 0.
constexpr int kShadowTextureUnit = 1;
const Vec3 kToDefaultSun = glm::normalize(Vec3{-0.3f, 0.85f, -0.45f});

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

bool MeshPass::Prepare(const Camera& camera, const Sunlight* sun,
                       std::span<const MeshRenderer* const> meshes) {
    camera_ = &camera;
    sun_ = sun;
    viewProjection_ = camera.ViewProjection();
    solid_.clear();
    seeThrough_.clear();

    std::vector<const MeshRenderer*> onLayers;
    for (const MeshRenderer* renderer : meshes) {
        if (!renderer->mesh || !(camera.layers & LayerBit(renderer->GetObject().Layer()))) continue;
        // Collected before the view test in AddItems, since a mesh out of view can still cast a
        // shadow into it.
        onLayers.push_back(renderer);
        AddItems(*renderer);
    }
    if (solid_.empty() && seeThrough_.empty()) return false;

    hasShadows_ = sun && sun->shadowStrength > 0;
    if (hasShadows_ && !shadowMap_) shadowMap_.emplace();
    // Update may decline, and shadows are then off for the whole pass.
    if (hasShadows_) hasShadows_ = shadowMap_->Update(*sun, onLayers, batches_);
    // Looking the shadows up is much of the cost of a pixel, and most pixels are often out of their reach.
    for (std::vector<MeshItem>* items : {&solid_, &seeThrough_}) {
        // This must be settled before grouping, because receivesShadow is part of the kind and
        // picks the shader. Testing hasShadows_ first also keeps an empty shadowMap_ from being
        // read.
        for (MeshItem& item : *items)
            item.kind.receivesShadow = item.kind.receivesShadow && hasShadows_ && shadowMap_->Reaches(item);
    }
    GroupByKind(solid_);
    // Blending depends on order, so these are not grouped by kind; only items that happen to be
    // neighbours share a call.
    std::ranges::stable_sort(seeThrough_, {}, &MeshItem::rank);
    return true;
}

void MeshPass::AddItems(const MeshRenderer& renderer) {
    const Mesh& mesh = renderer.mesh;
    const Mat4 toClipSpace = viewProjection_ * renderer.GetObject().WorldMatrix();
    if (IsOutOfView(toClipSpace, mesh.BoundsMin(), mesh.BoundsMax())) return;
    const float middleDepth = (toClipSpace * Vec4((mesh.BoundsMin() + mesh.BoundsMax()) / 2.0f, 1)).z;
    // This is the z row of the matrix: how much depth changes for each unit along the mesh's own
    // axes. Adding half the box's size, weighted by its absolute values, gives the depth of the
    // farthest corner. With a middle at 10, a row of (0, 0, 1) and a box 4 deep, that is 12.
    const Vec3 depthPerUnit{toClipSpace[0].z, toClipSpace[1].z, toClipSpace[2].z};
    const float backDepth =
        middleDepth + glm::dot(glm::abs(depthPerUnit), mesh.BoundsMax() - mesh.BoundsMin()) / 2;

    for (size_t slot = 0; slot < mesh.GetShape().slots.size(); ++slot) {
        const Material& material = MaterialOf(renderer, slot);
        // The shader scales colour, glow and fog by alpha, so a slot with none would add nothing.
        if (mesh.GetShape().slots[slot].empty() || material.color.a <= 0) continue;
        MeshItem item = PlaceItem(renderer, slot);
        item.kind.texture = material.texture.GetData();
        item.kind.lit = material.lit;
        item.kind.receivesShadow = material.lit && renderer.receivesShadow;
        item.instance.color = {Rgb(material.color), Clamp01(material.color.a)};
        item.instance.glowAndGloss = {Rgb(material.glow), material.gloss};
        // The texture repeats, so whole turns can go: 7.25 looks the same as 0.25, and small
        // numbers keep their precision.
        item.instance.textureOffset = {glm::fract(material.textureOffset), 0, 0};

        // Solid things go from the front, floors last, so that what they hide is never shaded.
        const bool isSolid = !material.seeThrough && material.color.a >= 1;
        // Lower ranks go first. See-through items negate their depth to run from back to front: 9
        // and 5 become -9 and -5.
        item.rank = isSolid ? backDepth : -middleDepth;
        (isSolid ? solid_ : seeThrough_).push_back(item);
    }
}

void MeshPass::DrawSolid() {
    glDepthMask(GL_TRUE);
    programInUse_ = nullptr;
    batches_.Draw(solid_, [this](const MeshKind& kind) { UseShader(kind); });
}

void MeshPass::DrawSeeThrough() {
    glDepthMask(GL_FALSE);
    // Other drawing may have changed the program since the last pass; forgetting it makes the
    // first run set program and uniforms again.
    programInUse_ = nullptr;
    // With depth writing off, see-through surfaces do not hide each other. It is still off on
    // return.
    batches_.Draw(seeThrough_, [this](const MeshKind& kind) { UseShader(kind); });
}

void MeshPass::UseShader(const MeshKind& kind) {
    const bool isTextured = kind.texture != nullptr;
    const bool isShadowed = hasShadows_ && kind.receivesShadow;
    std::optional<gl::Program>& program = programs_[isTextured][kind.lit][isShadowed];
    if (!program) {
        program.emplace(fmt::format("#define TEXTURED {:d}\n#define LIT {:d}\n#define SHADOWED {:d}",
                                    isTextured, kind.lit, isShadowed),
                        kMeshVertexShader, kMeshFragmentShader);
    }
    // Uniforms stay with their program, so they are set once per pass for each change of program,
    // not for each run.
    if (std::exchange(programInUse_, &*program) != &*program) {
        program->Use();
        SetUniforms(*program);
    }
    if (isTextured) store_.Bind(*kind.texture);
}

void MeshPass::SetUniforms(const gl::Program& program) const {
    program.Set("viewProjection", viewProjection_);
    program.Set("eye", camera_->GetObject().Position());
    program.Set("viewDirection", camera_->GetObject().Forward());
    program.Set("perspective", camera_->orthographic ? 0.0f : 1.0f);

    const Sunlight& sun = sun_ ? *sun_ : defaultSun_;
    program.Set("toSun", sun_ ? -sun.GetObject().Forward() : kToDefaultSun);
    program.Set("sunColor", Rgb(sun.color) * sun.intensity);
    program.Set("skyLight", Rgb(sun.skyLight));
    program.Set("groundLight", Rgb(sun.groundLight));

    // Fog is depth * x + y, clamped in the shader. A start of 20 and an end of 70 give 0.02 and
    // -0.4, so depth 45 is half fogged. The minimum span avoids dividing by zero, and an end of 0
    // or less turns fog off.
    const float fogPerUnit = sun.fogEnd > 0 ? 1 / std::max(sun.fogEnd - sun.fogStart, 1e-3f) : 0;
    program.Set("fogRamp", Vec2{fogPerUnit, -sun.fogStart * fogPerUnit});
    program.Set("fogColor", Rgb(sun.fogColor));

    if (!hasShadows_) return;
    program.Set("shadowMap", kShadowTextureUnit);
    program.Set("shadowLookup", shadowMap_->Lookup());
    program.Set("shadowStrength", sun.shadowStrength);
    program.Set("shadowTexel", 1.0f / ShadowMap::kSide);
    // The width of a shadow texel in world units, by which the vertex shader lifts its lookup
    // point.
    program.Set("shadowTexelUnits", 2 * sun.shadowRadius / ShadowMap::kSide);
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());
    // MeshStore::Bind binds pictures to the active unit, so unit 0 has to be active again.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::render
