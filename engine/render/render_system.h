#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/event.h"

namespace engine {

/// Draws the frames that are to be drawn into the OpenGL ES 3 context that the host has made current,
/// which needs a depth buffer and must outlive it. It touches no context until the first of them, and
/// before it raises AboutToDraw for that one, it starts decoding the pictures that it will need.
class RenderSystem : public Tracked {
public:
    /// Raised before every drawing and screenshot: the last moment to make a context.
    static inline Event<> AboutToDraw;

    RenderSystem();
    ~RenderSystem() override;

    /// Draws the scene as it stands, outside a frame.
    void Draw();
    /// Of the last drawing.
    int DrawCalls() const;

private:
    friend bool SaveScreenshot(const std::filesystem::path& file);

    struct State;
    std::unique_ptr<State> state_;
};

/// Draws the scene as it stands and saves it as a PNG. False, with a log line, if that cannot be done.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace engine
