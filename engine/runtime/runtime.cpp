#include "engine/runtime/runtime.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace engine {

Runtime::Runtime(const Clock& clock, RuntimeOptions options)
    : loop_(clock, options.seed),
      device_(std::move(options.device)),
      ui_([](Vec2) { return Ref<Object>(); }),
      audio_(options.audible) {}

Runtime::~Runtime() {
    // Components still use the systems as they go.
    loop_.Shutdown();
}

}  // namespace engine
