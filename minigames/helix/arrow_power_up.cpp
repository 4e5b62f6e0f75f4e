/*
 * Starts the tower's ring breaking when the ball touches the arrow, and removes the arrow once it
 * is used or the ball has fallen more than 6 units below it.
 */
#include "minigames/helix/arrow_power_up.h"

#include "minigames/helix/ball_controller.h"
#include "minigames/helix/game_manager.h"
#include "minigames/helix/helix_controller.h"
#include "minigames/helix/helix_level_behaviour.h"

namespace HelixJump {

void ArrowPowerUp::OnFrame() {
    constexpr float kOutOfSightAbove = 6;
    const float ballY = GameManager::instance->ballController->GetObject().Position().y;
    if (GetObject().Position().y > ballY + kOutOfSightAbove) GetObject().Destroy();
}

void ArrowPowerUp::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.otherObject->Tag() != kBallTag || GetObject().IsDoomed()) return;
    // Runs on the tower, since this object is destroyed right after.
    tower->Run(tower->ArrowPowerUpBehaviour());
    GetObject().Destroy();
}

}  // namespace HelixJump
