/*
 * Moves the player by a distance along the current path and, past its end, flies it to the start
 * of the next. `jumped` keeps OnFrame from placing the player while the jump's tween does so.
 */
#include "minigames/colorsroad/player/player_follower.h"

#include "engine/core/time.h"
#include "minigames/colorsroad/singletons.h"

namespace ColorsRoad {

namespace {

constexpr float kSpeedGain = 1;
constexpr float kTurnSeconds = 1;
constexpr float kJumpHeight = 1;
constexpr float kJumpSeconds = 0.5f;
/// Before the jump has slowed to a halt, so that it flows into the run.
constexpr float kLandingSeconds = 0.4f;

}  // namespace

void PlayerFollower::OnStart() {
    currentPath = pathSystem->GetNextPath();
    length = currentPath->path->Length();
    currentPath->path->Place(GetObject(), Singletons::instance->distanceTravelled);
}

void PlayerFollower::OnFrame() {
    Singletons& game = *Singletons::instance;
    if (!currentPath || jumped || !game.isPlay) return;
    game.distanceTravelled += game.playerSpeed * engine::Time::Delta();
    currentPath->path->Place(GetObject(), game.distanceTravelled, pathEndMode);
    if (game.distanceTravelled > length) JumpToNextPath();
}

void PlayerFollower::JumpToNextPath() {
    jumped = true;
    // Added at every jump, so each segment is run faster than the one before.
    Singletons::instance->playerSpeed += kSpeedGain;
    currentPath = pathSystem->GetNextPath();

    engine::tween::LocalRotation(GetObject(), currentPath->path->RotationAt(0), kTurnSeconds);
    const auto fly = [this, from = GetObject().Position(), to = currentPath->path->PointAt(0)](float share) {
        // A parabola: 0 at both ends and kJumpHeight at share 0.5, where 4 * 0.5 * 0.5 = 1.
        const float height = kJumpHeight * 4 * share * (1 - share);
        GetObject().SetPosition(engine::Lerp(from, to, share) + engine::kUp * height);
    };
    jump_ = engine::tween::Value(*this, 0, 1, kJumpSeconds, fly).With(engine::Ease::OutQuad);
    // At 0.4 of 0.5 seconds OutQuad has covered 1 - 0.2 * 0.2 = 96% of the way.
    After(kLandingSeconds, [this] { startJump(); });
}

void PlayerFollower::startJump() {
    // Stopped before `jumped` is cleared, or the tween and OnFrame would both set the position.
    jump_.Stop();
    Singletons::instance->distanceTravelled = 0;
    jumped = false;
}

}  // namespace ColorsRoad
