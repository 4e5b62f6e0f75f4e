/*
 * Runs one log from its appearance to its burst. At the start it picks its wood, begins turning
 * and places apples and knives from a randomly drawn layout. Each knife that lands becomes its
 * child and is counted; the one that completes totalKnife bursts the log, flings its children off
 * and moves on to the next level. Rotation, bump and burst all act on the same object, so the
 * burst stops the first two before it begins.
 */
#include "minigames/knife/match/circle.h"

#include "engine/core/random.h"
#include "minigames/knife/audio/sound_controller.h"
#include "minigames/knife/audio/sound_manager.h"
#include "minigames/knife/game_manager.h"
#include "minigames/knife/match/apple.h"
#include "minigames/knife/match/game_play_manager.h"
#include "minigames/knife/match/knife.h"
#include "minigames/knife/match/tags.h"
#include "minigames/knife/match/time_control.h"

namespace KunaiThrow {
namespace {

using engine::Object;
using engine::Random;
using engine::Ref;
using engine::SpriteRenderer;

// In the log's own units and degrees.
constexpr float kAppleGap = 0.28f;
// Added to the angle on the rim, so that an object keeps the same side towards the log wherever it
// sits.
constexpr float kAppleTurn = -90;
constexpr float kAppleScale = 3;
constexpr float kKnifeGap = 1;
constexpr float kKnifeTurn = 90;

constexpr float kBumpHeight = 0.1f;
constexpr float kBumpSeconds = 0.05f;
constexpr double kBurstToFlingSeconds = 0.02;
constexpr double kFlingToNextStageSeconds = 1.5;
constexpr float kFlungGravityScale = 2.5f;

// The body must stop being kinematic first, or gravity and the impulse would not move it. Each
// axis of the impulse is drawn separately between its two bounds.
void Fling(engine::Body2D& body, engine::Vec2 leastImpulse, engine::Vec2 mostImpulse) {
    body.isKinematic = false;
    body.gravityScale = kFlungGravityScale;
    body.frozenRotation = false;
    // Gives a spin between -700 and 700, in either direction.
    body.SetAngularVelocity(Random().Range(-20.0f, 20.0f) * 35);
    body.AddImpulse(
        {Random().Range(leastImpulse.x, mostImpulse.x), Random().Range(leastImpulse.y, mostImpulse.y)});
}

}  // namespace

void Circle::OnStart() {
    if (!isBoss) GetObject().Get<SpriteRenderer>()->sprite = IsBlue() ? blueWoodSprite : woodSprite;
    // ApplyRotation takes a remainder by the number of steps, which must not be zero.
    if (!RandomRotation.empty()) ApplyRotation();
    // The upper bound is left out: 3 levels give an index from 0 to 2.
    currentLevelndex = Random().Range(0, static_cast<int>(RandomLevels.size()));
    engine::Log::Info("Current Level{}", currentLevelndex);
    // Apples appear by chance, all of the layout's or none, while its knives are always placed.
    if (Random().Chance(Layout().applePosibility)) SpawnApple();
    SpawnKnife();
}

bool Circle::IsBlue() const {
    // The wood changes after every boss.
    return !isBoss && GameManager::Stage() / GameManager::kStagesPerBoss % 2 == 1;
}

void Circle::ApplyRotation() {
    // Moves on before use and wraps round: with 3 steps, index 2 is followed by 0.
    currentRoationIndex = (currentRoationIndex + 1) % static_cast<int>(RandomRotation.size());
    const RotationVariation& step = RandomRotation[currentRoationIndex];
    // Each finished turn starts the next, so the log keeps turning until its tweens are stopped.
    engine::tween::Turn(GetObject(), engine::kForward, step.z, step.time).With(step.curve).Then([this] {
        ApplyRotation();
    });
}

void Circle::SpawnApple() {
    for (const float angle : Layout().AppleAngles) {
        const Ref<Object> apple = engine::Instantiate(GamePlayManager::instance->AppleTemplate, GetObject());
        setPosInCircle(GetObject(), *apple, angle, kAppleGap, kAppleTurn);
        apple->SetLocalScale(kAppleScale);
    }
}

void Circle::SpawnKnife() {
    for (const float angle : Layout().KnifeAngles) {
        const Ref<Object> object = engine::Instantiate(GamePlayManager::instance->knifeTemplate, GetObject());
        Knife& knife = *object->Get<Knife>();
        // Marked as already thrown and landed. These knives are not added to hitedKnife, so they
        // do not count towards totalKnife.
        knife.isHitted = true;
        knife.isFire = true;
        knife.SetSolid(true);
        setPosInCircle(GetObject(), *object, angle, kKnifeGap, kKnifeTurn);
    }
}

// Puts an object at an angle in degrees, at the collider's radius plus a gap from the centre.
void Circle::setPosInCircle(const Object& circle, Object& obj, float angle, float spaceBetweenCircleAndObject,
                            float objAngelOffset) {
    const float distance = circle.Get<engine::CircleCollider2D>()->radius + spaceBetweenCircleAndObject;
    // The minus sign makes angles run clockwise from the right: 0 points right and 90 points
    // straight down. The object's own turn subtracts the angle to match.
    const engine::Vec2 outwards{std::cos(glm::radians(angle)), -std::sin(glm::radians(angle))};
    obj.SetLocalPosition({engine::Vec2{circle.LocalPosition()} + outwards * distance, 0});
    obj.SetLocalEuler({0, 0, objAngelOffset - angle});
}

// Stops the knife before making it a child, so that from then on it moves with the log.
void Circle::OnKnifeHit(Knife& k) {
    k.Halt();
    k.GetObject().SetParent(GetObject());
    k.GetObject().SetLocalScale(1);
    k.isHitted = true;
    hitedKnife.push_back(k);
    playParticle(k.GetObject().Position(), hitParticle);
    Bump();

    // The new knife is already in the list: with a total of 7, hits 1 to 6 splash and the seventh
    // bursts the log. Once the game is over, that last hit starts no burst and so no next level.
    if (std::ssize(hitedKnife) < totalKnife) {
        playParticle(GamePlayManager::instance->circleSpawnPoint->Position(), splashParticle);
        SoundManager::PlaySingle(woodHitSfx);
    } else if (!GameManager::isGameOver()) {
        Run(RelaseAllKnife());
        SoundManager::PlaySingle(LasthitSfx);
    }
    TimeControl::instance->DisplayScore();
}

void Circle::Bump() {
    // Two bumps at once would both set the position. Each starts from 0, so quick hits do not push
    // the log away step by step.
    bump_.Stop();
    bump_ = engine::tween::Value(GetObject(), 0, kBumpHeight, kBumpSeconds, [this](float y) {
                // Sets the whole local position, so the log must rest at its parent's origin.
                GetObject().SetLocalPosition({0, y, 0});
            }).PingPong(1);
}

// The log object stays alive through the waits, as this routine runs on it; only its picture and
// collider go.
engine::Routine Circle::RelaseAllKnife() {
    SoundController::instance->PlaySmashHitSound();
    // Ends the turning and any bump, which would otherwise go on moving the children.
    engine::tween::StopAll(GetObject());
    playParticle(GetObject().Position(), IsBlue() ? BlueWoodSplatParticle : WoodSplatParticle);
    GamePlayManager::instance->ShowBurst();
    GetObject().Get<SpriteRenderer>()->SetVisible(false);
    co_await engine::Seconds(kBurstToFlingSeconds);

    FlingEverythingOff();
    // The log is already invisible, so nothing should collide with it during the 1.5 seconds
    // before the next level.
    GetObject().Get<engine::CircleCollider2D>()->SetEnabled(false);
    co_await engine::Seconds(kFlingToNextStageSeconds);

    GamePlayManager::instance->NextLevel();
}

void Circle::FlingEverythingOff() {
    // One above the log's own order, so that the flung pieces are drawn in front of it.
    const int overTheLog = GetObject().Get<SpriteRenderer>()->sortOrder + 1;
    for (const Ref<Object>& child : GetObject().Children()) {
        if (child->Tag() == kKnifeTag) {
            Knife& knife = *child->Get<Knife>();
            // Colliders go off before the fling, so that the pieces do not knock into each other.
            knife.SetSolid(false);
            Fling(*knife.rb, {-10, 10}, {20, 20});
            knife.DestroyMe();
        } else if (child->Tag() == kAppleTag) {
            child->Get<engine::CircleCollider2D>()->SetEnabled(false);
            Fling(*child->Get<Apple>()->rb, {-6, 3}, {6, 10});
        } else {
            // Other children are neither flung nor reordered.
            continue;
        }
        child->Get<SpriteRenderer>()->sortOrder = overTheLog;
    }
}

void Circle::destroyMeAndAllKnives() {
    // Every knife that it caught is its child.
    GetObject().Destroy();
}

}  // namespace KunaiThrow
