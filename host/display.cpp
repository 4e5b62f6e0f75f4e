#include "host/display.h"

#include <cstdlib>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/drawing_context.h"
#include "host/errors.h"

namespace host {
namespace {

constexpr int kSmallestWindowSide = 64;

/// With no screen at hand, SDL falls back on a driver whose windows nobody can see.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

Display::Display(bool headless, std::string title) : headless_(headless), title_(std::move(title)) {
    if (headless_) return;
    StartVideo();
    if (videoStarted_ && !FellBackOnInvisibleDriver()) return;
    SDL_Quit();
    throw StartError("There is no display; set DISPLAY, or play with --headless");
}

Display::~Display() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_ && !headless_) SDL_Quit();
}

void Display::StartVideo() {
    if (headless_) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into an event, and nobody reads events without a window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    videoStarted_ = SDL_Init(SDL_INIT_VIDEO) == 0;
}

void Display::Prepare(glm::ivec2 pixelSize) {
    if (context_) return;
    if (!videoStarted_) StartVideo();
    if (videoStarted_ && !window_) {
        engine::RequestDrawingContext();
        // Headless, the driver stays loaded for good: unloaded, what its globals hold would count as leaks.
        if (headless_) SDL_GL_LoadLibrary(nullptr);
        window_ = CreateWindow(pixelSize);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        throw StartError(
            fmt::format("Cannot draw with OpenGL ES 3 ({}); run scripts/install-packages", SDL_GetError()));
    }
    if (headless_) return;
    SDL_SetWindowMinimumSize(window_, kSmallestWindowSide, kSmallestWindowSide);
    SDL_GL_SetSwapInterval(1);
}

SDL_Window* Display::CreateWindow(glm::ivec2 pixelSize) const {
    return SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixelSize.x,
                            pixelSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
}

void Display::Resize(glm::ivec2 pixelSize) {
    if (!window_) return;
    if (!headless_) return SDL_SetWindowSize(window_, pixelSize.x, pixelSize.y);
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    if (size == pixelSize || !context_) return;
    // A picture in memory cannot be resized, so the context, with all that it holds, moves to a new one.
    SDL_Window* const resized = CreateWindow(pixelSize);
    if (!resized || SDL_GL_MakeCurrent(resized, context_) != 0) {
        if (resized) SDL_DestroyWindow(resized);
        throw StartError(
            fmt::format("Cannot draw with OpenGL ES 3 ({}); run scripts/install-packages", SDL_GetError()));
    }
    SDL_DestroyWindow(std::exchange(window_, resized));
}

void Display::Present() {
    if (context_ && !headless_) SDL_GL_SwapWindow(window_);
}

void Display::Finish() {
    if (context_) glFinish();
}

void Display::SetKeepAwake(bool awake) {
    if (!headless_) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Display::CopyToClipboard(const std::string& text) {
    if (!headless_) SDL_SetClipboardText(text.c_str());
}

}  // namespace host
