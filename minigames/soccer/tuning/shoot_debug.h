#pragma once

#include "minigames/soccer/tuning/tuning_panel.h"

namespace SoccerStrike {

/// Tunes the shot's speed, the ball's place and the limit of the after-touch; also plays the impact sounds.
class ShootDebug : public TuningPanel {
public:
    Ref<engine::Slider> _sliderVelocityZ, _sliderBallZ, _sliderBallX, _sliderBallControlLimit;
    Ref<engine::Label> _labelSpeedZ, _labelBallZ, _labelBallX, _labelBallControlLimit;

private:
    void OnStart() override;
    void BindSliders();
    void ShowSpeed(float speed);
    void ShowBallZ(float z);
    void ShowBallX(float x);
    void ShowLimit(float limit);
};

}  // namespace SoccerStrike
