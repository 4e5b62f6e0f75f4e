#pragma once

#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

/// Owners of OpenGL objects. Each is made with its owner and needs the context for all its life.
namespace engine::render::gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A vertex and a fragment shader, linked.
class Program {
public:
    /// `defines` goes in front of both. Throws if they do not compile.
    Program(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    // The program must be in use. A uniform that it lacks is passed over.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    GLuint name_ = 0;
};

/// For the texture that is bound to `target`.
void SetSampling(GLenum target, GLint minFilter, GLint wrap);
/// Feeds attribute `location` from the bound buffer. Bytes are read as 0..1.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);
/// Draws from the bound 32-bit indices, and counts the call.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);
/// The draw calls since this was last asked.
int TakeDrawCallCount();

}  // namespace engine::render::gl
