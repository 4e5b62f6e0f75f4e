#pragma once

#include "engine/render/internal/atlas.h"
#include "engine/render/internal/batch_painter.h"
#include "engine/render/internal/drawables.h"

namespace engine::render {

/// Draws the whole scene: each camera's view, and the overlays over them. Owns all that lives in the context.
class SceneRenderer {
public:
    void Draw(GLuint framebuffer);
    /// The next scene will want other pictures.
    void OnSceneCleared();

private:
    void DrawView(const Camera& camera);
    void PaintBackground(const Camera& camera);
    void PaintVisuals(const Camera& camera);
    void PaintOverlays();
    /// Has the painter take logical pixels, and paint as far back as can be.
    void ViewLogicalScreen();

    Drawables drawables_;
    Atlas atlas_;
    BatchPainter painter_{atlas_};
};

}  // namespace engine::render
