/*
 * Turns the ball's contacts into bounces, smashes and faults. Land judges a contact and sets
 * `onJump`; the next fixed step then applies the bounce and ends the drop by zeroing the shared
 * ring count. Land therefore still sees the count of the drop that led to it. For 0.2 seconds
 * after a bounce further contacts are ignored, so that one landing is not judged twice.
 */
#include "minigames/helix/ball_controller.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "minigames/helix/game_manager.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "minigames/helix/sounds_manger.h"

namespace HelixJump {
namespace {

constexpr float kIgnoreContactsSeconds = 0.2f;
constexpr float kWrongHitSeconds = 2;
constexpr float kPaintSeconds = 3;
/// Above the part, so that paint and part do not flicker through each other.
constexpr float kPaintLift = 0.004f;
/// What the first fault costs; each further one costs that much more.
constexpr int kFaultPoints = 2;

}  // namespace

void BallController::StartGame() {
    // AddBall leaves gravity off, so the ball hangs still until the match starts.
    rb->useGravity = true;
    Every(time, time, [this] {
        ballMesh->Rotate((engine::Random().Chance(0.5f) ? engine::kUp : engine::kForward) * angle);
    });
}

void BallController::ShowStreak(bool shown) {
    for (const auto& effect : hitManyPartsEffect) effect->SetActive(shown);
}

void BallController::Land(engine::Object& part) {
    const auto ring = part.GetInParents<HelixLevelBehaviour>();
    // `onJump` tells that another part has been touched in this same step.
    if (!ring || ring->isDestoryed || onJump || ignoreNextCollision ||
        !GameManager::instance->match->IsPlaying())
        return;
    onJump = true;

    // Asked before the death part check, so a drop of three rings or more smashes even a red part
    // without a fault.
    if (GameManager::CanDestroyAnyLvl()) {
        ring->OnPassLvl();
        SoundsManger::instance->PlayAudio(ClipTypes::Smash);
    } else if (part.Get<DeathPart>()) {
        HitDeathPart();
        return;
    } else {
        LeavePaint(part);
        SoundsManger::instance->PlayAudio(ClipTypes::RightHit);
    }
    if (!isHitWrongPart) ballFadedAnim->Play("Bounce");
}

void BallController::HitDeathPart() {
    // A fade still running would otherwise clear `isHitWrongPart` too early for this hit.
    wrongHit_.Stop();
    wrongHit_ = Run(OnHitDeathPart());
    SoundsManger::instance->PlayAudio(ClipTypes::WrongHit);

    GameManager& game = *GameManager::instance;
    // At a score of 0 a fault costs nothing and is not counted.
    if (game.match->Score() <= 0) return;
    ++wrongHitCount;
    if (game.match->IsAsync()) {
        game.match->LoseLife();
    } else {
        // The first three faults cost 2, 4 and 6 points.
        game.AddScore(-kFaultPoints * wrongHitCount);
    }
}

engine::Routine BallController::OnHitDeathPart() {
    isHitWrongPart = true;
    ballFadedAnim->Play("Fade");
    wrongHitParticle->SetActive(false);
    wrongHitParticle->SetActive(true);
    co_await engine::Seconds(kWrongHitSeconds);
    isHitWrongPart = false;
    ballFadedAnim->Play("Idle");
    wrongHitParticle->SetActive(false);
}

void BallController::LeavePaint(engine::Object& part) {
    engine::Vec3 place = GetObject().Position();
    place.y = part.Position().y + kPaintLift;
    const engine::Quat flat = engine::Euler({90, engine::Random().Range(0.0f, 359.0f), 0});
    // As a child of the part, the paint turns with the tower.
    engine::Instantiate(ballHitEffect, place, flat, part)->DestroyAfter(kPaintSeconds);
}

void BallController::OnFixedStep() {
    if (!std::exchange(onJump, false)) return;
    // Stopping the fall first makes the bounce equally high, however long the drop was.
    rb->SetVelocity({});
    const engine::Vec3 push = engine::kUp * impulseForce * engine::Time::Delta();
    if (forceKind == ForceKind::Impulse) {
        rb->AddImpulse(push);
    } else {
        rb->AddForce(push);
    }
    *HelixLevelBehaviour::passLvlCount = 0;
    perfectPass = 0;
    ShowStreak(false);
    if (!std::exchange(ignoreNextCollision, true))
        After(kIgnoreContactsSeconds, [this] { ignoreNextCollision = false; });
}

}  // namespace HelixJump
