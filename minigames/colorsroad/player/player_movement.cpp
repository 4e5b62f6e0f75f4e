/*
 * Eases the player sideways while a run is in play, and answers a wrong ball with a shake of the
 * camera. The bounds are taken from the road once, at the start, so its segments must exist by
 * then.
 */
#include "minigames/colorsroad/player/player_movement.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "minigames/colorsroad/road/path_system.h"
#include "minigames/colorsroad/show/camera_shake.h"
#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

void PlayerMovement::OnStart() {
    // Half the ball's diameter comes off, so that its side and not its middle stops at the road's
    // edge.
    const float reach = pathSystem->GetCurrentRoadWidth() - mesh->LocalScale().x / 2;
    limitation = {-reach, reach};
}

void PlayerMovement::OnFrame() {
    Singletons& game = *Singletons::instance;
    if (!game.isPlay) return;

    engine::Vec3 position = GetObject().LocalPosition();
    // At 1.0 with a limit of 1.2, a direction of 0.5 aims for 1.2, not 1.5.
    const float target = std::clamp(position.y + game.direction.x, limitation.x, limitation.y);
    position.y = engine::Lerp(position.y, target, game.playerSpeed * engine::Time::Delta());
    GetObject().SetLocalPosition(position);

    if (engine::Input::KeyPressed(engine::Key::Space)) game.gamePlayEvents.gameSuccess.Raise();
}

void PlayerMovement::OnHitWrongBall() {
    cameraShake->StartCamShake();
    if (activateVibration) engine::Device::Vibrate();
}

void PlayerMovement::EndGame() {
    Singletons::instance->isPlay = false;
}

}  // namespace ColorsRoad
