#pragma once

#include <stdexcept>

#include <SDL.h>

#include "engine/core/math.h"

namespace support {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives.
class OffscreenContext {
public:
    explicit OffscreenContext(glm::ivec2 size) {
        const bool isFirst = SDL_GetCurrentVideoDriver() == nullptr;
        if (isFirst && SDL_VideoInit("offscreen") != 0) throw std::runtime_error(SDL_GetError());
        // What engine::RequestDrawingContext asks for, written out: the bare window that the host's start is
        // measured against uses this context too, and must not load the engine.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // The driver stays loaded for good: unloaded, what its globals hold would be reported as leaks.
        if (isFirst) SDL_GL_LoadLibrary(nullptr);
        window_ = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) throw std::runtime_error(SDL_GetError());
    }
    ~OffscreenContext() {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
    }
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Leaves this thread with no current context, as a host is before it has made one.
    void Release() { SDL_GL_MakeCurrent(window_, nullptr); }
    void MakeCurrent() {
        if (SDL_GL_MakeCurrent(window_, context_) != 0) throw std::runtime_error(SDL_GetError());
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace support
