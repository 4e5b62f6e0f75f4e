#pragma once

#include "engine/core/component.h"
#include "engine/device/device.h"

/// Leaves the frame rate to the platform.
class FPSTarget : public engine::Component {
public:
    /// Never applied.
    int target = 30;

private:
    static constexpr int kPlatformDefault = -1;

    void OnCreate() override { engine::Device::SetTargetFrameRate(kPlatformDefault); }
};
