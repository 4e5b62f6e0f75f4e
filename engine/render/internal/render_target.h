#pragma once

#include "engine/render/internal/bitmap.h"
#include "engine/render/internal/gl.h"

namespace engine::render {

/// A picture with depth to draw into, away from the window.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, GLenum format = GL_RGB8, int samples = 0);

    glm::ivec2 Size() const { return size_; }
    GLenum Format() const { return format_; }
    GLuint Framebuffer() const { return framebuffer_; }
    Bitmap ReadPixels() const;
    /// Copies the picture, merging its samples, to a framebuffer of the same size and format.
    void CopyTo(GLuint framebuffer) const;

private:
    glm::ivec2 size_;
    GLenum format_;
    gl::Renderbuffer color_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

}  // namespace engine::render
