/*
 * Ties the frame loop and screenshots to the scene renderer. Both go through State: Prepare makes
 * the renderer on first use and reports whether a context exists, and only then may DrawInto draw,
 * into framebuffer 0 for a frame or a render target's own for a screenshot.
 */
#include "engine/render/render_system.h"

#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/device/files.h"
#include "engine/device/screen.h"
#include "engine/render/internal/render_target.h"
#include "engine/render/internal/scene_renderer.h"

namespace engine {
namespace {

Ref<RenderSystem> current;

}  // namespace

struct RenderSystem::State {
    std::optional<render::SceneRenderer> renderer;
    int drawCalls = 0;

    /// False when there is no context to draw with.
    bool Prepare() {
        if (!renderer) {
            renderer.emplace();
            // The first drawing's pictures are then decoded while the host makes the context.
            if (!glGetString(GL_VERSION)) renderer->PrepareBeforeContext();
        }
        AboutToDraw.Raise();
        // Asked anew, since a listener of AboutToDraw may just have made the context.
        return glGetString(GL_VERSION) != nullptr;
    }

    void DrawInto(GLuint framebuffer) {
        renderer->Draw(framebuffer);
        // Taken after screenshots too, so DrawCalls then reports the screenshot's count.
        drawCalls = render::gl::TakeDrawCallCount();
    }
};

RenderSystem::RenderSystem() : state_(std::make_unique<State>()) {
    current = this;
    Loop::Draw.Listen(*this, &RenderSystem::Draw);
    Scene::Cleared.Listen(*this, [this] {
        // The scene can be cleared before the first drawing, when there is no renderer yet.
        if (state_->renderer) state_->renderer->OnSceneCleared();
    });
}

// Defined here because unique_ptr can destroy State only where its type is complete.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw() {
    if (state_->Prepare()) state_->DrawInto(0);
}

int RenderSystem::DrawCalls() const {
    return state_->drawCalls;
}

bool SaveScreenshot(const std::filesystem::path& file) {
    if (!current || !current->state_->Prepare()) {
        Log::Error("Cannot save the screenshot {}: there is nothing to draw with", file.string());
        return false;
    }
    // Made after Prepare has succeeded, as it needs the context.
    const render::RenderTarget target(Screen::PixelSize());
    current->state_->DrawInto(target.Framebuffer());
    const auto png = render::EncodePng(target.ReadPixels());
    if (!png) Log::Error("Cannot encode the screenshot {}", file.string());
    return png && Files::Replace(file, *png);
}

}  // namespace engine
