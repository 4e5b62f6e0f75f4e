#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace engine {

/// Draws the frames that are to be drawn into the OpenGL ES 3 context that the host has made current,
/// which needs a depth buffer and must outlive it. It touches no context until the first of them.
class RenderSystem : public Tracked {
public:
    /// `provideContext` is called once, before the first drawing, and says whether there is a context.
    explicit RenderSystem(std::function<bool()> provideContext = {});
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
