/*
 * Handles a ring's end, whether the ball falls through it, smashes it or an arrow breaks it. All
 * three meet in OnPassLvl, which scores, shatters the ring and tells the tower through
 * `OnHelixDestroyed` to add another. Raising `passLvlCount` is left to the callers: a fall and an
 * arrow do so, while a smash leaves it as it is.
 */
#include "minigames/helix/helix_level_behaviour.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "minigames/helix/ball_controller.h"
#include "minigames/helix/game_manager.h"
#include "minigames/helix/sounds_manger.h"

namespace HelixJump {
namespace {

constexpr int kRingsForStreakSound = 3;
constexpr float kPitchPerRing = 0.12f;
constexpr float kSolidDebrisSeconds = 0.2f;
constexpr float kDebrisSeconds = 1;

void FlingOutwards(engine::Ref<engine::Object> part) {
    engine::RandomSource& random = engine::Random();
    part->SetLayer(kDebrisLayer);
    const auto body = part->Add<engine::Body>();
    body->SetVelocity(part->Forward() * random.Range(3.0f, 4.5f) + engine::kUp * random.Range(-1.0f, 1.0f));
    body->SetAngularVelocity(random.InsideUnitSphere() * 6.0f);
    // Shrinking keeps the pieces that fly at the viewer from hiding the next ring.
    engine::tween::Scale(part, 0.05f, 0.5f).With(engine::Ease::InQuad).Then([part] {
        part->SetActive(false);
    });
}

}  // namespace

void HelixLevelBehaviour::OnTriggerEnter(const engine::Contact& contact) {
    if (contact.otherObject->Tag() != kBallTag || isDestoryed) return;
    // Counted before OnPassLvl, because AddScore multiplies by this count: the second ring of a
    // drop scores double.
    const int rings = ++*passLvlCount;
    if (rings == kRingsForStreakSound) {
        SoundsManger::instance->PlayAudio(ClipTypes::PassManyLayers);
    } else {
        // The pitch climbs from 1 for the first ring to 1.12 for the second, and stays at 1.84
        // from the eighth on.
        SoundsManger::instance->PlayAudio(ClipTypes::Pass,
                                          1 + kPitchPerRing * static_cast<float>(std::min(rings, 8) - 1));
    }
    OnPassLvl();
}

void HelixLevelBehaviour::OnPassLvl() {
    // Only the first call goes on, so a ring scores once.
    if (std::exchange(isDestoryed, true)) return;
    GameManager& game = *GameManager::instance;
    game.AddScore(kPoints);
    game.OnPassLevel();
    ++game.ballController->perfectPass;
    Run(Shatter());
    if (OnHelixDestroyed) OnHelixDestroyed(*this);
}

engine::Routine HelixLevelBehaviour::Shatter() {
    for (const auto& part : helixParts) {
        if (part->IsActive()) FlingOutwards(part);
    }
    co_await engine::Seconds(kSolidDebrisSeconds);
    for (const auto& part : helixParts) part->Get<engine::Collider>()->SetEnabled(false);
    co_await engine::Seconds(kDebrisSeconds);
    // Comes 0.2 + 1 = 1.2 seconds after the ring was passed; the tower took it off its list at the
    // start.
    GetObject().Destroy();
}

}  // namespace HelixJump
