#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace minigames {
class CameraShake;
}

namespace bowling {

class ball;
class score;

/// Waits behind the ball, rides with it down the lane, settles over the pins, and there starts their count.
class CameraFollow : public engine::Component {
public:
    /// A phase ends when the ball has covered this share of the way from the marker to `endPoint`.
    static constexpr std::array phasesPercetage{0.05f, 0.1f, 0.3f, 0.95f, 2.0f};
    static constexpr int kWaitingPhase = 0;
    /// The phases before it catch up with the ball.
    static constexpr int kRidingPhase = 3;
    static constexpr int kSettlingPhase = 4;

    /// It has jumped back to its start.
    engine::Event<> Returned;

    /// Marks where the camera rides, seen from the ball at rest.
    engine::Ref<engine::Object> movingCamPostion;
    /// The pose over the pins.
    engine::Ref<engine::Object> endPoint;
    engine::Ref<ball> ballBehaviour;
    engine::Ref<bowling::score> score;
    engine::Ref<minigames::CameraShake> cameraShake;

    int currentPhase = kWaitingPhase;
    bool done = false;

    /// Keeps behind a ball that is being placed.
    void OnBallMoving(float xBallPos);
    void ResetCamProps();

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    void RecordStart();
    void AdvancePhase(float travelSquared);
    void CatchUpWithBall(float travelSquared);
    void Ride();
    void Settle();
    void Arrive();
    engine::Vec3 RidingPosition() const;

    engine::Vec3 startPosition;
    engine::Quat startRotation;
    engine::Vec3 mainBallPosition;
    engine::Vec3 mainCamPosition;
    engine::Vec3 mainCamRotation;
    engine::Vec3 stopCamPosition;
    engine::Vec3 movingCamPositionDiffrence;
    /// Squared.
    float endPointDistance = 0;
    /// The share of the settling that is done. The ride winds it back, so a slower ball settles for longer.
    float timer = 0;
};

}  // namespace bowling
