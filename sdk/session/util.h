#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "engine/device/device.h"

/// Small conveniences for the games that use the SDK.
namespace KUVSDK::Util {

inline bool IsInternetOff() {
    return !engine::Device::IsReachable();
}

inline engine::Routine WaitAndExecute(float waitTime, std::function<void()> callback) {
    co_await engine::Seconds(waitTime);
    callback();
}

}  // namespace KUVSDK::Util
