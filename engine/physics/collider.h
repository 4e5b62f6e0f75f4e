#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// The solid or sensing shape of an object, in its own space, following its pose and scale. It is part of
/// the nearest body on or above the object, or else stands by itself. Fields may change at any time.
class Collider : public Component {
public:
    Vec3 center;
    bool isTrigger = false;
    /// Two touching colliders use the mean of their frictions and the greater of their bounces.
    float friction = 0.5f;
    float bounce = 0;
};

}  // namespace engine
