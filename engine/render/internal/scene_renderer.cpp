#include "engine/render/internal/scene_renderer.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"

namespace engine::render {

void SceneRenderer::OnSceneCleared() {
    atlas_.ReleaseSoon();
}

void SceneRenderer::Draw(GLuint framebuffer) {
    const glm::ivec2 pixels = Screen::PixelSize();
    drawables_.Gather();
    atlas_.BeginFrame(Screen::Size().x / static_cast<float>(pixels.x));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pixels.x, pixels.y);
    glDisable(GL_DITHER);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : drawables_.cameras) DrawView(*camera);
    PaintOverlays();
}

void SceneRenderer::DrawView(const Camera& camera) {
    if (&camera == drawables_.cameras.front()) PaintBackground(camera);
    PaintVisuals(camera);
}

void SceneRenderer::ViewLogicalScreen() {
    const Vec2 scale = 2.0f / Screen::Size();
    const Mat4 projection{{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 1, 1}};
    painter_.SetView(projection, {}, Screen::PixelSize());
}

void SceneRenderer::PaintBackground(const Camera& camera) {
    ViewLogicalScreen();
    const Vec2 screen = Screen::Size();
    if (const Vec2 picture = camera.backdrop.Size(); picture.x > 0) {
        const Vec2 cover = picture * std::max(screen.x / picture.x, screen.y / picture.y);
        painter_.Quad(camera.backdrop, Rect::Around(screen / 2.0f, cover), kWhite, {{0, 0}, {1, 1}},
                      Blend::Alpha);
    } else {
        const PaintVertex bottomLeft{{0, 0, 0}, {}, camera.skyBottom};
        const PaintVertex topRight{{screen, 0}, {}, camera.skyTop};
        const PaintVertex sky[] = {bottomLeft, {{0, screen.y, 0}, {}, camera.skyTop},   topRight, bottomLeft,
                                   topRight,   {{screen.x, 0, 0}, {}, camera.skyBottom}};
        painter_.Triangles({}, sky, Blend::Alpha);
    }
    painter_.Flush();
}

void SceneRenderer::PaintVisuals(const Camera& camera) {
    struct Seen {
        const Visual* visual;
        float distance;
    };
    const Vec3 forward = camera.GetObject().Forward();
    std::vector<Seen> seen;
    for (const Visual* visual : drawables_.visuals) {
        const Object& object = visual->GetObject();
        if (camera.layers & LayerBit(object.Layer()))
            seen.push_back({visual, glm::dot(object.Position(), forward)});
    }
    std::ranges::stable_sort(
        seen, {}, [](const Seen& item) { return std::pair(item.visual->sortOrder, -item.distance); });

    painter_.SetView(camera.ViewProjection(), camera.GetObject().Rotation(), Screen::PixelSize());
    for (const Seen& item : seen) {
        painter_.SetTransform(item.visual->GetObject().WorldMatrix());
        painter_.SetTint(kWhite);
        Log::Guard([&] { item.visual->Paint(painter_); });
    }
    painter_.Flush();
}

void SceneRenderer::PaintOverlays() {
    for (const Overlay* overlay : drawables_.overlays) {
        ViewLogicalScreen();
        Log::Guard([&] { overlay->Paint(painter_); });
    }
    glDisable(GL_DEPTH_TEST);
    painter_.Flush();
}

}  // namespace engine::render
