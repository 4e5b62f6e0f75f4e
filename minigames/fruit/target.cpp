/*
 * Gives a fruit one random upward impulse as it starts, then a spin, of which Spin keeps only the
 * z part.
 */
#include "minigames/fruit/target.h"

#include "engine/core/random.h"
#include "minigames/fruit/spin.h"

namespace FruitChopper {

void Target::OnStart() {
    engine::RandomSource& random = engine::Random();
    targetRB->AddImpulse(engine::kUp * random.Range(minSpeed, maxSpeed));
    Spin(*targetRB,
         {random.Range(0.0f, maxTorque), random.Range(0.0f, maxTorque), random.Range(0.0f, maxTorque)});
}

}  // namespace FruitChopper
