#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/internal/gl.h"

namespace engine::render {

/// A corner of a painted shape, ready for the shader.
struct BatchVertex {
    /// In clip space.
    Vec4 position;
    /// Texture coordinates and the atlas page.
    Vec3 uv;
    /// The texel is multiplied by x and raised by y. That leaves a sprite as it is, turns a distance
    /// field into an edge, or gives plain white: so all three share a draw call.
    Vec2 ramp;
    /// Premultiplied; with no alpha it adds light.
    Vec4 color;
    /// Under a rounded clip, in pixels: the place from its centre, and the centre of its corners' arcs.
    Vec4 clip;
    float clipRadius = 1;
};

/// Gathers convex shapes in painting order, and draws each run that shares a texture in one call.
class PaintList {
public:
    /// `texture` is null when any will do. `isRounded` says that the vertices' clip values matter.
    void Add(std::span<const BatchVertex> polygon, const gl::Texture* texture, bool isRounded);
    /// Draws what has gathered, with depth test and blending as they stand, and forgets it.
    void Flush();
    /// Forgets what has gathered, undrawn.
    void Discard();

private:
    struct Batch {
        const gl::Texture* texture = nullptr;
        bool isRounded = false;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    bool CanJoinLastBatch(std::span<const BatchVertex> polygon, const gl::Texture* texture,
                          bool isRounded) const;
    const gl::Program& ProgramFor(const Batch& batch);

    std::vector<BatchVertex> vertices_;
    std::vector<GLuint> indices_;
    std::vector<Batch> batches_;

    /// Made at the first drawing, so that a painting can be gathered before there is a context.
    struct Buffers {
        Buffers();

        gl::VertexArray vertexArray;
        gl::Buffer vertices;
        gl::Buffer indices;
    };
    std::optional<Buffers> buffers_;
    /// By whether they are textured and whether they are rounded.
    std::optional<gl::Program> programs_[2][2];
};

}  // namespace engine::render
