#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// Moves particles and trails in every frame, and draws the frames that are to be drawn into the
/// OpenGL ES 3 context that the host has made current. It touches no context until the first of them.
class RenderSystem : public Tracked {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// Draws the scene as it stands, outside a frame.
    void Draw();
    /// Of the last drawing.
    int DrawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Draws the scene as it stands and saves it as a PNG. False, with a log line, if that cannot be done.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace engine
