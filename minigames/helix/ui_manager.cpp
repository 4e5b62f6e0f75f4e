#include "minigames/helix/ui_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "framework/look/effects.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "sdk/host/current_config.h"

namespace HelixJump {

void UIManager::UpdatePlayerScore(int deltaScore) const {
    const engine::Vec2 place = engine::Camera::Main()->WorldToScreen(ball->Position());
    if (deltaScore <= 0) {
        const KUVSDK::Wording wrongHit{"Wrong Hit", "ضربة خاطئة"};
        look::FloatingText(fmt::format("{} \n {}", wrongHit.Chosen(), deltaScore),
                           place + engine::Vec2{0, 220}, look::kAlert, 80);
        return;
    }
    // Left and right by turns, and larger as the drop deepens, so that quick ones do not cover each other.
    const int rings = *HelixLevelBehaviour::passLvlCount;
    const float side = rings % 2 == 0 ? -1 : 1;
    const auto depth = static_cast<float>(std::min(rings, 5));
    look::FloatingText(fmt::format("+{}", deltaScore), place + engine::Vec2{side * 170, 90}, look::kGold,
                       72 + 10 * depth);
}

}  // namespace HelixJump
