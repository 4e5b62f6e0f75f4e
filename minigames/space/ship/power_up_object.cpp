/*
 * Draws a pick-up's kind and picture once as it starts, lets it sink until it is caught or its
 * time runs out, and hands that kind to the player who touches it.
 */
#include "minigames/space/ship/power_up_object.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/space/ship/player_controller.h"

namespace SpaceShooter {

namespace {

constexpr int kLevelUpAboveDraw = 40;
constexpr float kLifeSeconds = 20;

}  // namespace

void PowerUpObject::OnStart() {
    // The draws 41 to 99 make a level-up, 59 in 100, and the rest a shield, whatever `powerUp`
    // held before.
    const bool isLevelUp = engine::Random().Range(0, 100) > kLevelUpAboveDraw;
    powerUp = isLevelUp ? PowerUp::levelUp : PowerUp::Shield;
    GetObject().Get<engine::SpriteRenderer>()->sprite = visuals[isLevelUp ? 0 : 1];
    GetObject().DestroyAfter(kLifeSeconds);
}

void PowerUpObject::OnFrame() {
    GetObject().Move(-engine::kUp * speed * engine::Time::Delta());
}

void PowerUpObject::OnTriggerEnter(const engine::Contact& contact) {
    const auto player = contact.otherObject->Get<PlayerController>();
    if (!player) return;
    player->ActivatePowerUp(powerUp);
    GetObject().Destroy();
}

}  // namespace SpaceShooter
