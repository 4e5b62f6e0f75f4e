/*
 * Checks that a camera's conversions between world and screen agree with its projection matrix,
 * and that the main camera is chosen by order among the active ones. The engine is the first local
 * in each test, so it is destroyed after the camera references.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "tests/support/bare_engine.h"

namespace engine {
namespace {

TEST(Cameras, PickingAgreesWithTheProjection) {
    const support::BareEngine engine;
    const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    camera->GetObject().SetPosition({1, 6, -8});
    camera->GetObject().SetLocalEuler({30, 10, 0});
    camera->minAspect = 0.75f;
    const Vec3 point{3, 1, 2};

    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(point);
        const Vec4 projected = camera->ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is shifted to 0 to 1 and stretched to the screen's
        // size.
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(projected) / projected.w + 1.0f) / 2.0f * Screen::Size()),
                  0.1f);
        // The z from WorldToScreen is the depth that ScreenToWorld needs to find the same point
        // again.
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen, screen.z), point), 1e-3f);
        const Ray ray = camera->ScreenRay(screen);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
    // The loop's second pass left the camera orthographic.
    EXPECT_FLOAT_EQ(camera->HalfExtent().x, camera->orthographicSize * 0.75f);
}

TEST(Cameras, TheMainOneIsTheFirstThatRuns) {
    const support::BareEngine engine;
    const Ref<Camera> later = Object::Create("Later")->Add<Camera>();
    const Ref<Camera> first = Object::Create("First")->Add<Camera>();
    // The lower order wins although this camera was made second.
    first->order = -1;
    EXPECT_EQ(Camera::Main(), first);
    first->GetObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), later);
}

}  // namespace
}  // namespace engine
