#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "minigames/soccer/vocabulary.h"

namespace SoccerStrike {

/// Base of the developers' panels, whose sliders both set values and follow them.
class TuningPanel : public engine::Component {
protected:
    /// Calls `apply` with the slider's value, 0..1, whenever anything but Follow moves it.
    void Bind(Ref<engine::Slider> slider, std::function<void(float)> apply) {
        slider->Changed.Listen(*this, [this, apply = std::move(apply)](float value) {
            if (!isFollowing_) apply(value);
        });
    }

    /// Moves a slider without applying its value, which rounding would change on the way back.
    void Follow(Ref<engine::Slider> slider, float value) {
        isFollowing_ = true;
        slider->SetValue(value);
        isFollowing_ = false;
    }

private:
    bool isFollowing_ = false;
};

}  // namespace SoccerStrike
