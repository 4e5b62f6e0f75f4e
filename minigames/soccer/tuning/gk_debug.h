#pragma once

#include "minigames/soccer/tuning/tuning_panel.h"

namespace SoccerStrike {

/// Tunes the keeper's anticipation and level.
class GKDebug : public TuningPanel {
public:
    Ref<engine::Slider> _sliderPredictFactor, _sliderLevelGK;
    Ref<engine::Label> _labelPredictFactor, _labelLevelGK;

private:
    void OnStart() override;
};

}  // namespace SoccerStrike
