/*
 * Takes a knife through its life with two flags and a job. It waits as a kinematic body until
 * ThrowKnife frees it and gives it an impulse, and then contact with a log or a thrown knife
 * decides the outcome. A log takes it over through Circle::OnKnifeHit. Another knife sends it into
 * GameOverKnifeBack, whose routine lets it tumble, parks it below and slides it home; IsReady
 * stays false until that routine ends.
 */
#include "minigames/knife/match/knife.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/knife/audio/sound_controller.h"
#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/match/circle.h"
#include "minigames/knife/match/counter.h"
#include "minigames/knife/match/game_play_manager.h"
#include "minigames/knife/match/knife_counter.h"
#include "minigames/knife/match/tags.h"
#include "minigames/knife/match/time_control.h"

namespace KunaiThrow {
namespace {

using engine::Random;

constexpr float kFlyingScale = 0.2175f;
constexpr float kFadeSeconds = 2;
constexpr double kTumbleSeconds = 2;
constexpr double kOutOfSightSeconds = 1.8;
constexpr float kOutOfSightY = -5;
constexpr float kReturnUnitsPerSecond = 15;

}  // namespace

void Knife::OnCreate() {
    rb = GetObject().GetInChildren<engine::Body2D>();
    rb->isKinematic = true;
    // The object needs at least two box colliders, as at() throws when one is missing.
    const auto boxes = GetObject().GetAll<engine::BoxCollider2D>();
    boxCollider1 = boxes.at(0);
    boxCollider2 = boxes.at(1);
}

void Knife::SetSolid(bool solid) {
    boxCollider1->SetEnabled(solid);
    boxCollider2->SetEnabled(solid);
}

void Knife::Halt() {
    rb->isKinematic = true;
    rb->frozenRotation = true;
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
}

void Knife::ThrowKnife() {
    if (!IsReady() || GameManager::isGameOver()) return;
    isFire = true;
    // It may still be sliding into place, which would hold it there.
    engine::tween::StopAll(GetObject());
    SetSolid(true);
    rb->isKinematic = false;
    rb->AddImpulse({0, speed});
    SoundManager::PlaySingle(ThrowKnifeSfx);
    GetObject().SetLocalScale(kFlyingScale);
}

void Knife::OnCollisionEnter(const engine::Contact& contact) {
    if (!isFire || isHitted || GameManager::isGameOver()) return;
    const engine::Object& other = *contact.otherObject;
    // The isFire test leaves out a knife that still waits at the spawn point. A log's own starting
    // knives have the flag set, so they bounce a throw too.
    if (other.Tag() == kKnifeTag && other.Get<Knife>()->isFire) {
        isFire = false;
        GameOverKnifeBack();
        GamePlayManager::instance->ShowClash(contact.point);
        // The same knife comes back to be thrown again, so its icon is lit once more: with the
        // third in flight, 3 - 1 = 2 stay dimmed.
        KnifeCounter::intance->setHitedKnife(GamePlayManager::instance->totalSpawnKnife - 1);
    } else if (other.Tag() == kLogTag) {
        GameControl::instance->NoteWoodHit();
        other.Get<Circle>()->OnKnifeHit(*this);
    }
}

void Knife::GameOverKnifeBack() {
    // With its colliders off, the knife tumbles past the log and the knives in it without another
    // contact.
    SetSolid(false);
    SoundManager::PlaySingle(knifeHitsfx);
    SoundManager::playVibrate();
    rb->frozenRotation = false;
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(Random().Range(20.0f, 50.0f) * 25);
    rb->AddImpulse({Random().Range(-5.0f, 5.0f), -5});
    return_ = Run(DelaywithMovement());
}

// The way back takes about 4.1 seconds: 2 of tumbling, 1.8 out of sight, and 5 units at 15 a
// second.
engine::Routine Knife::DelaywithMovement() {
    SoundController::instance->PlayWrongHitSound();
    Counter::instance->Initialize();
    TimeControl::instance->DisplayNegativeScore();
    co_await engine::Seconds(kTumbleSeconds);

    engine::Object& object = GetObject();
    Halt();
    SetSolid(true);
    object.SetLocalPosition({0, kOutOfSightY, 0});
    co_await engine::Seconds(kOutOfSightSeconds);

    object.SetLocalEuler({0, 0, 0});
    const engine::Vec3 home{0};
    // The loop ends on an exact match, so it relies on MoveTowards landing on home and not
    // stepping past it.
    while (object.LocalPosition() != home) {
        object.SetLocalPosition(
            engine::MoveTowards(object.LocalPosition(), home, kReturnUnitsPerSecond * engine::Time::Delta()));
        co_await engine::NextFrame();
    }
}

void Knife::DestroyMe() {
    engine::tween::Fade(GetObject().Get<engine::SpriteRenderer>(), 0, kFadeSeconds);
    GetObject().DestroyAfter(kFadeSeconds);
}

}  // namespace KunaiThrow
