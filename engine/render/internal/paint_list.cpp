/*
 * Gathers convex polygons into one shared vertex list and one index list, cut into batches that
 * each become a single draw call. Adding a polygon either lengthens the last batch or opens a new
 * one, so shapes are drawn in the order they came. No GL call is made until Flush, which uploads
 * both lists whole and then draws batch by batch. The shader for each pairing of textured and
 * rounded is built when a batch first needs it.
 */
#include "engine/render/internal/paint_list.h"

#include <fmt/core.h>

namespace engine::render {
namespace {

/// A shape that covers more of the screen than this is worth a draw call to get a cheaper shader.
constexpr float kLargeScreenShare = 0.25f;

// The flat outputs are not blended across a triangle but taken from one of its corners, so a
// polygon's corners must agree on ramp, page, arc centre and radius.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 uv;
layout(location = 2) in vec2 ramp;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 clip;
layout(location = 5) in float clipRadius;
out vec2 vUv;
out vec4 vColor;
out vec2 vClipPlace;
flat out vec3 vRampAndPage;
flat out vec3 vClipCorner;

void main() {
    gl_Position = position;
    vUv = uv.xy;
    vColor = color;
    vClipPlace = clip.xy;
    vRampAndPage = vec3(ramp, uv.z);
    vClipCorner = vec3(clip.zw, clipRadius);
})";

// Taking the absolute value folds the four rounded corners into one. With arc centres at (40, 20)
// and radius 10, the place (46, 28) is 10 from the arc's centre, which gives 0.5: the edge fades
// over one pixel. Along a straight side only one component is above zero, so the same sum gives a
// straight edge.
constexpr std::string_view kFragmentShader = R"(
uniform mediump sampler2DArray pages;
in vec2 vUv;
in vec4 vColor;
in vec2 vClipPlace;
flat in vec3 vRampAndPage;
flat in vec3 vClipCorner;
out vec4 result;

void main() {
    result = vColor;
#if TEXTURED
    result *= clamp(texture(pages, vec3(vUv, vRampAndPage.z)) * vRampAndPage.x + vRampAndPage.y, 0.0, 1.0);
#endif
#if ROUNDED
    float fromArcCenter = length(max(abs(vClipPlace) - vClipCorner.xy, 0.0));
    result *= clamp(vClipCorner.z - fromArcCenter + 0.5, 0.0, 1.0);
#endif
})";

// Corners 0 and 2 are taken as opposite ends of a box. After the division by w the screen is 2 by
// 2, hence the 4: a box 1.2 by 1.2 covers 0.36 of it and is large. What hangs off the screen
// counts too.
bool IsLarge(std::span<const BatchVertex> polygon) {
    const Vec2 diagonal = glm::abs(Vec2(polygon[2].position) / polygon[2].position.w -
                                   Vec2(polygon[0].position) / polygon[0].position.w);
    return diagonal.x * diagonal.y / 4 > kLargeScreenShare;
}

}  // namespace

// The vertex array remembers the index buffer and, for each attribute, the buffer bound at the
// time, so all three are bound before the layout is set. The locations match those in the vertex
// shader.
PaintList::Buffers::Buffers() {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    constexpr size_t kStride = sizeof(BatchVertex);
    gl::SetAttribute(0, 4, GL_FLOAT, kStride, offsetof(BatchVertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, kStride, offsetof(BatchVertex, uv));
    gl::SetAttribute(2, 2, GL_FLOAT, kStride, offsetof(BatchVertex, ramp));
    gl::SetAttribute(3, 4, GL_FLOAT, kStride, offsetof(BatchVertex, color));
    gl::SetAttribute(4, 4, GL_FLOAT, kStride, offsetof(BatchVertex, clip));
    gl::SetAttribute(5, 1, GL_FLOAT, kStride, offsetof(BatchVertex, clipRadius));
}

// A batch's shader may do more than a polygon needs, but not less. After a textured, unrounded
// batch, a small polygon without texture joins it, a large one opens its own batch, and a rounded
// one does so at any size.
bool PaintList::CanJoinLastBatch(std::span<const BatchVertex> polygon, const gl::Texture* texture,
                                 bool isRounded) const {
    if (batches_.empty()) return false;
    const Batch& last = batches_.back();
    if (last.texture == texture && last.isRounded == isRounded) return true;
    const bool isAble = (!texture || last.texture == texture) && (!isRounded || last.isRounded);
    return isAble && !IsLarge(polygon);
}

void PaintList::Add(std::span<const BatchVertex> polygon, const gl::Texture* texture, bool isRounded) {
    if (polygon.size() < 3) return;
    if (!CanJoinLastBatch(polygon, texture, isRounded))
        batches_.push_back({texture, isRounded, indices_.size()});

    // Indices count from the start of the shared list, and the fan fills the polygon only because
    // it is convex. Four corners with `first` at 10 give 10, 11, 12 and 10, 12, 13.
    const auto first = static_cast<GLuint>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.begin(), polygon.end());
    for (GLuint corner = first + 2; corner < vertices_.size(); ++corner) {
        indices_.insert(indices_.end(), {first, corner - 1, corner});
    }
    batches_.back().indexCount = indices_.size() - batches_.back().firstIndex;
}

const gl::Program& PaintList::ProgramFor(const Batch& batch) {
    const bool isTextured = batch.texture != nullptr;
    std::optional<gl::Program>& program = programs_[isTextured][batch.isRounded];
    if (!program) {
        program.emplace(
            fmt::format("#define TEXTURED {:d}\n#define ROUNDED {:d}", isTextured, batch.isRounded),
            kVertexShader, kFragmentShader);
    }
    return *program;
}

void PaintList::Discard() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void PaintList::Flush() {
    if (batches_.empty()) return;
    if (!buffers_) buffers_.emplace();
    glBindVertexArray(buffers_->vertexArray);
    // Unlike the index buffer, this binding is not part of the vertex array, so the upload needs
    // it made again.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices_).size_bytes(), indices_.data(), GL_STREAM_DRAW);
    vertices_.clear();
    indices_.clear();

    glDisable(GL_CULL_FACE);
    // Shapes are tested against the meshes' depths but leave none, so they cannot hide one
    // another. The mask stays off afterwards, and it also holds back a later clearing of depth.
    glDepthMask(GL_FALSE);
    for (const Batch& batch : std::exchange(batches_, {})) {
        ProgramFor(batch).Use();
        // Without a texture the shader samples nothing, so whatever is bound may stay.
        if (batch.texture) glBindTexture(GL_TEXTURE_2D_ARRAY, *batch.texture);
        gl::DrawTriangles(batch.firstIndex, batch.indexCount);
    }
}

}  // namespace engine::render
