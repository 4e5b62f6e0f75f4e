/*
 * Keeps a colour and a depth renderbuffer in one framebuffer to draw into, from which the colour
 * is blitted to another framebuffer or read into a bitmap.
 */
#include "engine/render/internal/render_target.h"

namespace engine::render {

RenderTarget::RenderTarget(glm::ivec2 size, GLenum format, int samples) : size_(size), format_(format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, format, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Merging samples allows no scaling, so both rectangles are the same.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::ReadPixels() const {
    Bitmap bitmap(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // GL refuses this on a multisampled framebuffer, so the target must have been made with no
    // samples. Rows come bottom first.
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace engine::render
