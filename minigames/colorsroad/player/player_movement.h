#pragma once

#include "engine/core/object.h"

namespace ColorsRoad {

class CameraShake;
class PathSystem;

/// Steers the player across the road, which is along its local y axis.
class PlayerMovement : public engine::Component {
public:
    /// Its scale is the ball's diameter.
    engine::Ref<engine::Object> mesh;
    engine::Ref<PathSystem> pathSystem;
    engine::Ref<CameraShake> cameraShake;
    bool activateVibration = false;

    /// The least and the greatest sideways offset.
    engine::Vec2 limitation;

    void OnHitWrongBall();
    void EndGame();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ColorsRoad
