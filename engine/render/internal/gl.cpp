/*
 * Wraps raw OpenGL ES calls for building shader programs, setting uniforms, describing vertex
 * attributes and drawing indexed triangles. Program sends both stages through Attach, links them,
 * and on failure joins the logs into one exception. The other functions act on what is bound or in
 * use in the current context, so binding comes first. DrawTriangles also feeds a file-wide
 * counter, which TakeDrawCallCount reads and resets.
 */
#include "engine/render/internal/gl.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace engine::render::gl {
namespace {

constexpr GLsizei kLongestLog = 1024;

int drawCalls = 0;

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view body) {
    // GLSL ES wants #version ahead of everything else, so the defines follow it. Formatting also
    // yields the terminated string that glShaderSource needs here and a string_view does not
    // promise.
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[kLongestLog] = "";
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // This only flags the shader: it lives on while attached, and goes when the program is
    // deleted.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram()) {
    const std::string vertexLog = Attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
    const std::string fragmentLog = Attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A stage that failed to compile makes the link fail too, so this one check covers all three
    // steps.
    if (linked) return;

    char linkLog[kLongestLog] = "";
    glGetProgramInfoLog(name_, kLongestLog, nullptr, linkLog);
    // The destructor does not run when a constructor throws, so the name is freed here.
    glDeleteProgram(name_);
    throw std::runtime_error("A shader does not compile: " + vertexLog + fragmentLog + linkLog);
}

void Program::Set(const char* uniform, int value) const {
    glUniform1i(glGetUniformLocation(name_, uniform), value);
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(name_, uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(glGetUniformLocation(name_, uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(name_, uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0][0]);
}

void SetSampling(GLenum target, GLint minFilter, GLint wrap) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minFilter);
    // Magnification has no mipmap modes, so minFilter cannot simply be reused.
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    ++drawCalls;
    // GL takes the start in bytes: index 6 becomes offset 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)),
                            static_cast<GLsizei>(instances));
}

int TakeDrawCallCount() {
    return std::exchange(drawCalls, 0);
}

}  // namespace engine::render::gl
