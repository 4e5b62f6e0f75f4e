/*
 * Draws the depths of shadow casters as the sun sees them, and tells how to look them up. Update
 * builds the sun's view, collects the casters and draws only if either differs from the last
 * drawing. Lookup and Reaches work from the view and bounds kept at that drawing, so they match
 * the texture's contents, and are of use only once Update has returned true.
 */
#include "engine/render/internal/shadow_map.h"

#include "engine/core/object.h"
#include "engine/render/internal/culling.h"
#include "engine/render/internal/mesh_data.h"

namespace engine::render {
namespace {

/// What is fainter than this casts no shadow.
constexpr float kFaintestCasterAlpha = 0.5f;
/// How far from its place a lookup may read: the mesh shader looks up 1.5 texels off the surface, at
/// points within a texel of that, and filters each over the texels around it.
constexpr float kLookupReachTexels = 4;

// The matrix holds the first three rows of the world transform, so multiplying with the vector on
// the left gives one dot product for each world coordinate. As the view is orthographic, changing
// z does not shift where the shadow falls.
constexpr std::string_view kVertexShader = R"(
uniform mat4 sunView;
layout(location = 0) in vec4 position;
layout(location = 4) in mat3x4 toWorldRows;

void main() {
    gl_Position = sunView * vec4(position * toWorldRows, 1.0);
    // What lies nearer to the sun than the map reaches still casts its shadow.
    gl_Position.z = max(gl_Position.z, -0.999);
})";

Mat4 SunView(const Sunlight& sun) {
    // Keeps the divisions by the radius below from dividing by zero.
    const float radius = std::max(sun.shadowRadius, 1e-3f);
    const Quat toSunSpace = glm::inverse(sun.GetObject().Rotation());
    // Moving by whole texels keeps the edges of shadows from crawling when the sun follows the action.
    const float texel = 2 * radius / ShadowMap::kSide;
    // Rounded in the sun's own axes, along which the texels lie. With radius 10 a texel is about
    // 0.0195 wide, so 1.03 moves to 53 texels, about 1.035.
    const Vec3 center = glm::round(toSunSpace * sun.GetObject().Position() / texel) * texel;
    // Depth reaches four times as far as the sides: radius 10 covers 10 each way across and 40
    // each way along the light.
    const Mat4 projection = glm::scale(Mat4{1}, Vec3{1, 1, 0.25f} / radius);
    return glm::translate(projection, -center) * glm::mat4_cast(toSunSpace);
}

/// The rectangle around a box in the sun's view, which is orthographic.
Rect SunBounds(const Mat4& toSunView, Vec3 boxMin, Vec3 boxMax) {
    const Vec2 center(toSunView * Vec4((boxMin + boxMax) / 2.0f, 1));
    const Vec3 half = glm::abs(boxMax - boxMin) / 2.0f;
    const Mat4 rows = glm::transpose(toSunView);
    // Each row's absolute values, weighted by the half sizes, give the farthest that any corner
    // gets on that axis. A box of half size 1, turned by 45 degrees in the view at scale 1,
    // reaches 0.707 + 0.707 = 1.414.
    const Vec2 reach{glm::dot(glm::abs(Vec3(rows[0])), half), glm::dot(glm::abs(Vec3(rows[1])), half)};
    return {center - reach, center + reach};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// Also widens `reach` by where they lie.
std::vector<MeshItem> FindCasters(const Mat4& sunView, std::span<const MeshRenderer* const> meshes,
                                  Rect& reach) {
    std::vector<MeshItem> casters;
    for (const MeshRenderer* renderer : meshes) {
        if (!renderer->castsShadow) continue;
        const Mesh& mesh = renderer->mesh;
        const Mat4 toClipSpace = sunView * renderer->GetObject().WorldMatrix();
        // Keeping what is too near goes with the clamp in the vertex shader, which flattens such
        // casters onto the map's near side.
        if (IsOutOfView(toClipSpace, mesh.BoundsMin(), mesh.BoundsMax(), /*keepNear=*/true)) continue;
        for (size_t slot = 0; slot < mesh.GetShape().slots.size(); ++slot) {
            const Material& material = MaterialOf(*renderer, slot);
            const bool isSolid = !material.seeThrough && material.color.a >= kFaintestCasterAlpha;
            if (!isSolid || mesh.GetShape().slots[slot].empty()) continue;
            const Rect bounds = SunBounds(toClipSpace, mesh.BoundsMin(), mesh.BoundsMax());
            // The first caster replaces `reach`, since joining would include a rectangle that
            // stands for no caster.
            reach = casters.empty() ? bounds : Union(reach, bounds);
            casters.push_back(PlaceItem(*renderer, slot));
        }
    }
    GroupByKind(casters);
    return casters;
}

}  // namespace

ShadowMap::ShadowMap() : program_("", kVertexShader, "void main() {}") {
    glBindTexture(GL_TEXTURE_2D, depths_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSide, kSide);
    gl::SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Lookups return the outcome of a depth comparison, not the depth, and linear filtering blends
    // the outcomes of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

bool ShadowMap::Update(const Sunlight& sun, std::span<const MeshRenderer* const> meshes,
                       MeshBatches& batches) {
    const Mat4 view = SunView(sun);
    Rect reach;
    std::vector<MeshItem> casters = FindCasters(view, meshes, reach);
    // Leaves the last drawing and its records alone, so they still serve if the same casters come
    // back.
    if (casters.empty()) return false;
    // The kept view starts as all zeros, which SunView cannot return, so the first update with
    // casters draws.
    if (view == drawnView_ && casters == drawnCasters_) return true;
    drawnView_ = view;
    drawnCasters_ = std::move(casters);
    // The view is 2 wide over 1024 texels, so 4 texels make about 0.0078.
    const Vec2 margin{kLookupReachTexels * 2.0f / kSide};
    drawnReach_ = {reach.min - margin, reach.max + margin};

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, kSide, kSide);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep slopes, so that lit surfaces do
    // not shadow themselves. Switched off again below, or it would shift later drawing too.
    glPolygonOffset(2, 4);
    program_.Use();
    program_.Set("sunView", view);
    batches.Draw(drawnCasters_, [](const MeshKind&) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

bool ShadowMap::Reaches(const MeshItem& item) const {
    const Vec4* rows = item.instance.toWorldRows;
    // The constructor takes columns, so the three rows are completed with 0, 0, 0, 1 and
    // transposed.
    const Mat4 toWorld = glm::transpose(Mat4{rows[0], rows[1], rows[2], {0, 0, 0, 1}});
    return Overlap(SunBounds(drawnView_ * toWorld, item.kind.mesh->boundsMin, item.kind.mesh->boundsMax),
                   drawnReach_);
}

Mat4 ShadowMap::Lookup() const {
    // Halves and then shifts by a half: -1 becomes 0 and 1 becomes 1, for depth as well.
    return glm::scale(glm::translate(Mat4{1}, Vec3{0.5f}), Vec3{0.5f}) * drawnView_;
}

}  // namespace engine::render
