#pragma once

#include "minigames/soccer/tuning/tuning_panel.h"

namespace SoccerStrike {

/// Tunes and fires the computer's shot, and shows how much each one bends.
class ShootAIDebug : public TuningPanel {
public:
    Ref<engine::Slider> _sliderCurveRange;
    Ref<engine::Label> _labelCurve, _labelYMiddle, _labelYEnd;
    Ref<engine::Label> labelCurveLevel, labelDifficulty;

    // For the panel's controls; a slider gives 0..1.
    void OnChange_Direction(int index);
    void OnChange_CurveLevel(float value);
    void OnChange_Difficulty(float value);
    void OnChange_YMiddle(float value);
    void OnChange_YEnd(float value);
    void OnToggle_ShootByUser(bool on);
    void OnClick_Shoot();

private:
    void OnStart() override;
};

}  // namespace SoccerStrike
