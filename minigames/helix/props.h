#pragma once

#include "engine/core/template.h"
#include "minigames/helix/stage.h"

// The shapes and effects of the tower and its ball. A ring's origin lies in its upper face.
namespace HelixJump {

class BallController;

inline constexpr float kPoleRadius = 0.44f;
inline constexpr float kRingRadius = 1.3f;
inline constexpr float kBallRadius = 0.135f;

engine::Template RingTemplate();
engine::Mesh DeathPartMesh();
engine::Template ArrowTemplate();
/// Hangs down from its origin.
engine::Mesh PoleMesh(float length);
/// Gives the ball its mesh, animator and effects.
void DressBall(BallController& ball, const Stage& stage);

}  // namespace HelixJump
