#pragma once

#include "engine/render/internal/bitmap.h"
#include "engine/render/internal/gl.h"

namespace engine::render {

/// A picture with depth to draw into, away from the window.
class RenderTarget {
public:
    /// Leaves it bound.
    explicit RenderTarget(glm::ivec2 size, int samples = 0);

    glm::ivec2 Size() const { return size_; }
    GLuint Framebuffer() const { return framebuffer_; }
    Bitmap ReadPixels() const;

private:
    glm::ivec2 size_;
    gl::Renderbuffer color_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

}  // namespace engine::render
