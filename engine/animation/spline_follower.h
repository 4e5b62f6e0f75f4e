#pragma once

#include <memory>

#include "engine/animation/spline.h"
#include "engine/core/component.h"

namespace engine {

/// Moves its object along a spline at a steady speed, while it is enabled.
class SplineFollower : public Component {
public:
    /// Units a second.
    float speed = 1;
    /// The object's own axis that is turned along the path; zero leaves the rotation alone.
    Vec3 nose{0};

    /// Puts the object at the start of `path`, which is in world space.
    void Follow(std::shared_ptr<const Spline> path);
    /// How many times the path's length it has travelled; on a closed path this counts on past 1.
    float Laps() const;

private:
    void OnFrame() override;
    void Place();

    std::shared_ptr<const Spline> path_;
    float distance_ = 0;
};

}  // namespace engine
