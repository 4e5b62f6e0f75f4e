/*
 * Draws a frame from the gathered cameras, meshes, visuals and overlays. If the atlas is fresh,
 * the painting code first runs dry to tell it which pictures are needed. Each camera's view is
 * then drawn over the one before, in a multisampled target if a mesh may show, and the result is
 * copied to the given framebuffer before the overlays go on top. Within a view, solid meshes come
 * first, then the background, see-through meshes and visuals.
 */
#include "engine/render/internal/scene_renderer.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"

namespace engine::render {
namespace {

constexpr int kSamples = 4;

void Target(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Screen::PixelSize().x, Screen::PixelSize().y);
}

// Goes by layers alone: a mesh outside every camera's view still counts. Cameras with masks 0b01
// and 0b10 together show 0b11, so a mesh whose bit is 0b100 does not.
bool IsAnyMeshShown(const Drawables& drawables) {
    LayerMask shown = 0;
    for (const Camera* camera : drawables.cameras) shown |= camera->layers;
    return std::ranges::any_of(drawables.meshes, [shown](const MeshRenderer* mesh) {
        return (shown & LayerBit(mesh->GetObject().Layer())) != 0;
    });
}

}  // namespace

void SceneRenderer::OnSceneCleared() {
    atlas_.ReleaseSoon();
    meshStore_.ReleaseTexturesSoon();
    multisampled_.reset();
}

void SceneRenderer::PrepareBeforeContext() {
    drawables_.Gather();
    atlas_.BeginFrame(Screen::Size().x / static_cast<float>(Screen::PixelSize().x));
    if (atlas_.IsFresh()) PrepareAtlas(/*hasContext=*/false);
}

void SceneRenderer::Draw(GLuint framebuffer) {
    drawables_.Gather();
    // Logical pixels for each physical one: a screen 400 wide on 800 physical pixels gives 0.5.
    atlas_.BeginFrame(Screen::Size().x / static_cast<float>(Screen::PixelSize().x));
    meshStore_.BeginFrame();
    if (atlas_.IsFresh()) PrepareAtlas(/*hasContext=*/true);
    atlas_.FinishPreparing();
    glDisable(GL_DITHER);
    // The background lies at exactly the depth that clearing leaves, so a strict "less" would
    // reject it wherever the depth test is on.
    glDepthFunc(GL_LEQUAL);
    glClearColor(0, 0, 0, 1);
    // Colours are premultiplied: (0.5, 0, 0) with alpha 0.5 over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Sprites and text bring their own smooth edges, so only a world with meshes pays for more samples.
    const bool hasWorld = !drawables_.cameras.empty();
    const RenderTarget* multisampled =
        IsAnyMeshShown(drawables_) ? &MultisampledTargetFor(framebuffer) : nullptr;
    for (const Camera* camera : drawables_.cameras)
        DrawView(*camera, multisampled ? multisampled->Framebuffer() : framebuffer);
    if (multisampled) multisampled->CopyTo(framebuffer);

    Target(framebuffer);
    // The first camera's view clears the colour, so without a camera it has to be done here.
    if (!hasWorld) glClear(GL_COLOR_BUFFER_BIT);
    PaintOverlays();
}

void SceneRenderer::PrepareAtlas(bool hasContext) {
    // A screen's first frame wants many pictures at once, and they are decoded side by side.
    atlas_.BeginGathering(hasContext);
    // Visuals and overlays are painted here and again in the real drawing, so their Paint must
    // bear being called twice for one frame.
    painter_.SetDry(true);
    for (const Camera* camera : drawables_.cameras) {
        if (camera == drawables_.cameras.front()) PaintBackground(*camera);
        PaintVisuals(*camera);
    }
    PaintOverlays();
    painter_.SetDry(false);
    atlas_.StartPreparing();
}

// The alpha bits asked for are those of the bound framebuffer, so it is bound first. The format
// has to follow it because samples can only be merged between matching formats. The target is kept
// until the format or the screen's size changes, or the scene is cleared.
const RenderTarget& SceneRenderer::MultisampledTargetFor(GLuint framebuffer) {
    GLint alphaBits = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GLenum format = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
    if (!multisampled_ || multisampled_->Size() != Screen::PixelSize() || multisampled_->Format() != format) {
        multisampled_.emplace(Screen::PixelSize(), format, kSamples);
    }
    return *multisampled_;
}

void SceneRenderer::DrawView(const Camera& camera, GLuint framebuffer) {
    const bool isFirst = &camera == drawables_.cameras.front();
    const bool seesMeshes = meshPass_.Prepare(camera, drawables_.sunlight, drawables_.meshes);
    // Comes after Prepare, so that a framebuffer or viewport left set there, as a shadow map's
    // update may do, does not catch the clearing below.
    Target(framebuffer);
    // Clearing heeds the depth mask, which PaintList::Flush leaves off; without this line old
    // depths would stay.
    glDepthMask(GL_TRUE);
    // Later cameras keep the colours beneath them but clear the depths, so that meshes of an
    // earlier view do not hide theirs.
    glClear((isFirst ? GL_COLOR_BUFFER_BIT : 0) | (seesMeshes ? GL_DEPTH_BUFFER_BIT : 0));
    (seesMeshes ? glEnable : glDisable)(GL_DEPTH_TEST);

    glDisable(GL_BLEND);
    meshPass_.DrawSolid();
    // Only now, so that the depth test spares what the meshes cover.
    if (isFirst) PaintBackground(camera);

    glEnable(GL_BLEND);
    meshPass_.DrawSeeThrough();
    PaintVisuals(camera);
}

void SceneRenderer::ViewLogicalScreen() {
    const Vec2 scale = 2.0f / Screen::Size();
    // On a screen 400 wide, scale.x is 0.005, so x = 0 lands at -1 and x = 400 at 1. The third row
    // ignores z and gives 1, the far end of the depth range.
    const Mat4 projection{{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 1, 1}};
    painter_.SetView(projection, {}, Screen::PixelSize());
}

void SceneRenderer::PaintBackground(const Camera& camera) {
    ViewLogicalScreen();
    const Vec2 screen = Screen::Size();
    if (const Vec2 picture = camera.backdrop.Size(); picture.x > 0) {
        // The larger ratio fills the screen and lets the rest hang over: a 100 by 100 picture on a
        // 400 by 300 screen grows to 400 by 400 and loses 50 at the top and at the bottom.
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
    // Must be drawn now, since see-through meshes blend with it next.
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
    // Lower sortOrder first, then the farthest: distances 5 and 2 give keys -5 and -2, so 5 is
    // painted first. Distances are measured from the world's origin, not the camera, which shifts
    // all of them equally and leaves the order as it is. Ties keep the order of gathering.
    std::ranges::stable_sort(
        seen, {}, [](const Seen& item) { return std::pair(item.visual->sortOrder, -item.distance); });

    painter_.SetView(camera.ViewProjection(), camera.GetObject().Rotation(), Screen::PixelSize());
    for (const Seen& item : seen) {
        // Transform and tint are set anew for each visual, so that none inherits what the one
        // before it changed.
        painter_.SetTransform(item.visual->GetObject().WorldMatrix());
        painter_.SetTint(kWhite);
        Log::Guard([&] { item.visual->Paint(painter_); });
    }
    painter_.Flush();
}

void SceneRenderer::PaintOverlays() {
    for (const Overlay* overlay : drawables_.overlays) {
        // Set for each overlay, as the one before may have changed the view.
        ViewLogicalScreen();
        Log::Guard([&] { overlay->Paint(painter_); });
    }
    // A dry painting may have no context, and every drawing sets these again.
    if (!painter_.IsDry()) {
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
    }
    painter_.Flush();
}

}  // namespace engine::render
