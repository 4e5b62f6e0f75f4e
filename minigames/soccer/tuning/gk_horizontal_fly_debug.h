#pragma once

#include "minigames/soccer/tuning/tuning_panel.h"

namespace SoccerStrike {

/// Tunes the keeper's flight, and hands him over to a person with buttons to steer him.
class GKHorizontalFlyDebug : public TuningPanel {
public:
    static inline Ref<GKHorizontalFlyDebug> share;

    /// The slider with its label, and the shoot button, may be left out.
    Ref<engine::Slider> _sliderGKDeltaDistance;
    Ref<engine::Label> _labelGKDeltaDistance;
    Ref<Object> _buttonGKLeft, _buttonGKRight, _buttonShoot;

    void OnToggle_BeGoalKeeper(bool val);

private:
    void OnCreate() override;
    void ShowButtons(bool isAIControl);
    void ShowFlyDistance(float share);
};

}  // namespace SoccerStrike
