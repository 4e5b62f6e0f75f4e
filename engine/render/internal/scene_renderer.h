#pragma once

#include "engine/render/internal/atlas.h"
#include "engine/render/internal/batch_painter.h"
#include "engine/render/internal/drawables.h"
#include "engine/render/internal/mesh_pass.h"
#include "engine/render/internal/render_target.h"

namespace engine::render {

/// Draws the whole scene: each camera's view, and the overlays over them. Owns all that lives in the context,
/// and makes it at the first drawing.
class SceneRenderer {
public:
    /// Before there is a context: has the pictures and glyphs that the next drawing needs prepared,
    /// so that they are decoded while the context is made.
    void PrepareBeforeContext();
    void Draw(GLuint framebuffer);
    /// The next scene will want other pictures.
    void OnSceneCleared();

private:
    /// One that can be copied to `framebuffer`.
    const RenderTarget& MultisampledTargetFor(GLuint framebuffer);
    /// Paints dry, so that the atlas can load what the frame needs all at once.
    void PrepareAtlas(bool hasContext);
    void DrawView(const Camera& camera, GLuint framebuffer);
    void PaintBackground(const Camera& camera);
    void PaintVisuals(const Camera& camera);
    void PaintOverlays();
    /// Has the painter take logical pixels, and paint as far back as can be.
    void ViewLogicalScreen();

    Drawables drawables_;
    Atlas atlas_;
    BatchPainter painter_{atlas_};
    MeshStore meshStore_;
    MeshPass meshPass_{meshStore_};
    std::optional<RenderTarget> multisampled_;
};

}  // namespace engine::render
