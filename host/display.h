#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace host {

/// Where the module draws: a window or, headless, a picture in memory. Neither it nor its OpenGL ES
/// context exists before the first drawing.
class Display {
public:
    /// Throws StartError if a window is wanted and there is no screen for it.
    Display(bool headless, std::string title);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Makes sure that a context is current for a picture of that size. Throws StartError.
    void Prepare(glm::ivec2 pixelSize);
    /// Asks the window, if there is one yet, to take another shape. Headless, the picture is replaced by
    /// one of that size. Throws StartError.
    void Resize(glm::ivec2 pixelSize);
    /// Shows what has been drawn.
    void Present();
    /// Waits until what has been drawn is complete.
    void Finish();
    void SetKeepAwake(bool awake);
    void CopyToClipboard(const std::string& text);

private:
    void StartVideo();
    SDL_Window* CreateWindow(glm::ivec2 pixelSize) const;

    const bool headless_;
    const std::string title_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace host
