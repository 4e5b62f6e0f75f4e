#pragma once

#include <algorithm>

#include "engine/physics/body.h"

namespace FruitChopper {

/// Sets a drawn thing turning, in the picture's plane only and no faster than the eye can follow.
inline void Spin(engine::Body& body, engine::Vec3 angularImpulse) {
    constexpr float kFastestRadiansPerSecond = 3.5f;
    body.frozenRotation = {true, true, false};
    body.SetAngularVelocity(
        {0, 0,
         std::clamp(angularImpulse.z / body.mass, -kFastestRadiansPerSecond, kFastestRadiansPerSecond)});
}

}  // namespace FruitChopper
