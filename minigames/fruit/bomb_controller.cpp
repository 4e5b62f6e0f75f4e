/*
 * Throws the bomb upwards with a random push and spin, then removes it once it has fallen below
 * its limit.
 */
#include "minigames/fruit/bomb_controller.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body_2d.h"
#include "minigames/fruit/spin.h"

namespace FruitChopper {

void BombController::OnStart() {
    engine::RandomSource& random = engine::Random();
    GetObject().Get<engine::Body2D>()->AddImpulse(GetObject().Up() * random.Range(12.5f, 14.0f));

    const engine::Vec3 axis{random.Range(0, 10), random.Range(0, 4), random.Range(0, 10)};
    const float sway = random.Range(-2.0f, 4.0f);
    const float strength = random.Range(-10.0f, 20.0f);
    // Sway and strength can each be negative, so the spin goes either way: -2 with -10 turns it as
    // 1 with 20 does.
    Spin(*GetObject().Child(0)->Get<engine::Body>(), axis * sway * strength * engine::Time::FixedStep());
}

void BombController::OnFrame() {
    if (GetObject().Position().y < lowestY) GetObject().Destroy();
}

}  // namespace FruitChopper
