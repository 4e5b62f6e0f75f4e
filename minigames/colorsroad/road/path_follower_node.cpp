/*
 * Gives each leg the same time, however long it is, as Timer counts the share of the leg that is
 * done. At a MoveSpeed of 0.5, a leg takes two seconds.
 */
#include "minigames/colorsroad/road/path_follower_node.h"

#include "engine/core/time.h"

namespace ColorsRoad {

void PathFollowerNode::OnFrame() {
    constexpr float kArrivalDistanceSquared = 1e-10f;
    if (PathNode.empty()) return;

    Timer += engine::Time::Delta() * MoveSpeed;
    const engine::Vec3 position = engine::Lerp(legStart_, PathNode[node_], Timer);
    GetObject().SetLocalPosition(position);

    const engine::Vec3 rest = PathNode[node_] - position;
    if (glm::dot(rest, rest) >= kArrivalDistanceSquared) return;
    node_ = (node_ + 1) % PathNode.size();
    legStart_ = position;
    Timer = 0;
}

}  // namespace ColorsRoad
