#include "engine/runtime/runtime.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// The camera that draws last is asked first, because its picture lies on top.
Ref<Object> PickThroughCameras(Vec2 screenPoint) {
    Refs<Camera> cameras = Scene::FindAll<Camera>();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    std::ranges::reverse(cameras);
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->IsRunning()) continue;
        if (const auto hit = Physics::Pick(camera->ScreenRay(screenPoint), camera->layers))
            return hit->object;
    }
    return {};
}

}  // namespace

Runtime::Runtime(const Clock& clock, RuntimeOptions options)
    : loop_(clock, options.seed),
      device_(std::move(options.device)),
      ui_(PickThroughCameras),
      audio_(options.audible) {}

Runtime::~Runtime() {
    // Components still use the systems as they go.
    loop_.Shutdown();
}

}  // namespace engine
