/*
 * Each test builds a small scene and checks it from outside, through click counts or a stored
 * setting. Taps are aimed at the middle of the screen, where two cubes overlap, so camera order,
 * an enabled camera and finally a canvas decide who hears them. The last test starts two runtimes
 * in turn on one data folder to see what the first leaves behind.
 */
#include "engine/device/screen.h"
#include "engine/device/settings.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/colliders_3d.h"
#include "engine/render/camera.h"
#include "engine/runtime/built_resources.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class ClickCounter : public Component, public PointerHandler {
public:
    int clicks = 0;

    void OnClick(const PointerEvent&) override { ++clicks; }
};

class SavesAsItGoes : public Component {
    void OnDestroy() override { Settings::SetInt("gone", 1); }
};

Ref<Camera> AddCamera(int layer, int order) {
    const Ref<Object> object = Object::Create("Camera");
    object->SetPosition({0, 0, -10});
    const Ref<Camera> camera = object->Add<Camera>();
    camera->layers = LayerBit(layer);
    camera->order = order;
    return camera;
}

// Both cubes lie on the line through the middle of the screen, so only layer and depth tell them
// apart.
Ref<ClickCounter> AddCube(int layer, float z) {
    const Ref<Object> cube = Object::Create("Cube");
    cube->SetLayer(layer);
    cube->SetPosition({0, 0, z});
    cube->Add<BoxCollider>();
    return cube->Add<ClickCounter>();
}

using RuntimeTest = support::EngineTest;

TEST_F(RuntimeTest, ATapGoesToWhatLiesOnTopOfThePicture) {
    Ref<Camera> upperCamera;
    Ref<ClickCounter> near;
    Ref<ClickCounter> farButOnTop;
    LoadScene([&] {
        // The cameras stand at z -10, so the cubes are 10 and 15 away. The farther one still gets
        // the tap, because its camera has the higher order.
        upperCamera = AddCamera(/*layer=*/2, /*order=*/1);
        AddCamera(/*layer=*/1, /*order=*/0);
        near = AddCube(/*layer=*/1, /*z=*/0);
        farButOnTop = AddCube(/*layer=*/2, /*z=*/5);
    });
    const Vec2 middle = Screen::Size() / 2.0f;

    Tap(middle);
    EXPECT_EQ(std::pair(near->clicks, farButOnTop->clicks), std::pair(0, 1));

    // With this camera off nothing shows layer 2, so the same tap falls to the cube on layer 1.
    upperCamera->SetEnabled(false);
    Tap(middle);
    EXPECT_EQ(std::pair(near->clicks, farButOnTop->clicks), std::pair(1, 1));

    AddFillingBox(AddCanvas("Canvas"), "Curtain")->Add<Button>();
    Step();
    Tap(middle);
    EXPECT_EQ(std::pair(near->clicks, farButOnTop->clicks), std::pair(1, 1));
}

TEST(Runtime, TheSceneEndsWhileTheSystemsStillWork) {
    const support::TempFolder folder;
    const SteppedClock clock;
    const RuntimeOptions options{
        .device = {.dataFolder = folder.Path(), .resourceFolder = BuiltResourceFolder()}};
    {
        // The inner block ends the first runtime before the second starts. OnDestroy writes the
        // setting during that shutdown, and the second runtime can find it only if it was still
        // stored in the shared folder.
        const Runtime first(clock, options);
        Object::Create("Saver")->Add<SavesAsItGoes>();
    }
    const Runtime second(clock, options);
    EXPECT_EQ(Settings::GetInt("gone"), 1);
}

}  // namespace
}  // namespace engine
