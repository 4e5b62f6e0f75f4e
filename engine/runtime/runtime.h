#pragma once

#include <cstdint>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio.h"
#include "engine/core/loop.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace engine {

struct RuntimeOptions {
    DeviceOptions device;
    std::uint64_t seed = 0;
    bool audible = false;
};

/// The whole engine, for as long as it lives. There is one at a time.
class Runtime {
public:
    /// `clock` must outlive the runtime.
    Runtime(const Clock& clock, RuntimeOptions options);
    ~Runtime();

    Loop& GetLoop() { return loop_; }
    InputSystem& GetInput() { return input_; }
    RenderSystem& GetRenderer() { return render_; }

private:
    // Within a phase of the frame, the systems take their turns in this order.
    Loop loop_;
    DeviceSystem device_;
    HttpSystem http_;
    InputSystem input_;
    PhysicsSystem physics_;
    AnimationSystem animation_;
    UiSystem ui_;
    RenderSystem render_;
    AudioSystem audio_;
};

}  // namespace engine
