#pragma once

#include "engine/core/object.h"

namespace ColorsRoad {

/// Moves its object from one point to the next, round and round.
class PathFollowerNode : public engine::Component {
public:
    /// In the parent's space, so that they move with a recycled segment.
    std::vector<engine::Vec3> PathNode;
    /// Legs a second.
    float MoveSpeed = 1;

private:
    void OnStart() override { legStart_ = GetObject().LocalPosition(); }
    void OnFrame() override;

    engine::Vec3 legStart_;
    size_t node_ = 0;
    float Timer = 0;
};

}  // namespace ColorsRoad
