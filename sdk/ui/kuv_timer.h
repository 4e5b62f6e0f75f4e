#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/label.h"
#include "sdk/ui/holders.h"

namespace KUVSDK {

/// Tells a player who comes back how much of the pause budget is left.
class KUVTimer : public BuilderClass<KUVTimer> {
public:
    engine::Ref<engine::Object> pauseTimerPanel;
    engine::Ref<engine::Label> pauseTimerText;

    void ShowPauseTimer(double remainingSecond) {
        // Rounding must turn neither exactly 15 into 16 nor the crumb of a spent budget into "-0".
        constexpr double kNoise = 1e-6;
        pauseTimerText->SetText(fmt::format("{:.0f}", std::max(0.0, std::ceil(remainingSecond - kNoise))));
        pauseTimerPanel->SetActive(true);
    }
    void HidePauseTimer() { pauseTimerPanel->SetActive(false); }
};

}  // namespace KUVSDK
