/*
 * Puts the shade below the ball, at its own height, and fades it from full at one ball radius
 * inside the lane to nothing at the side or end edge.
 */
#include "minigames/bowling/ball_shadow.h"

#include "minigames/bowling/lane.h"

namespace bowling {

void BallShadow::OnLateFrame() {
    const engine::Vec3 centre = ball->Position();
    GetObject().SetPosition({centre.x, GetObject().Position().y, centre.z});
    const float insideLane = std::min(lane::kHalfWidth - std::abs(centre.x), centre.z - lane::kEndZ);
    patch->SetAlpha(engine::InverseLerp(0, lane::kBallRadius, insideLane));
}

}  // namespace bowling
