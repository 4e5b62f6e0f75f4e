/*
 * Gives the shadow its score steps and runs the separate model of a pilot. Initialize must come
 * before BotLogic, as it picks the tuning row and fills the cooldowns. Each BotLogic call then
 * lets score, power and hits advance, and a higher power shortens the score and power-up waits.
 */
#include "minigames/space/session/bot_behavior.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace SpaceShooter {

namespace {

constexpr int kExtraStep = 150;
constexpr int kLowerStep = 100;
// Initialize puts this in place of the default maxPower.
constexpr int kHighestPower = 6;

float DrawPercent() {
    return static_cast<float>(engine::Random().Range(0, 101));
}

}  // namespace

void BotBehavior::Initialize(float delayTime, float multiplier, int difficultyLevel, int level,
                             int powerUpPoints) {
    hitCheck = hitChanceRate;
    restCouter = restAfter;
    power = 1;
    maxPower = kHighestPower;
    powerupScore = static_cast<float>(powerUpPoints);
    scoreMultiplier = multiplier;
    // Must be set before the first Tuned call, which reads row difficulty - 1. A difficulty
    // outside the table makes at() throw.
    difficulty = difficultyLevel;
    botLevel = level;
    scoreCooldown = Tuned(wavesCooldown) + delayTime;
    powerUpCooldown = Tuned(powerUpRate);
    currentEffectivenes = effectivness.At(static_cast<float>(level));
    // A better pilot is hit less and powered up more: at effectiveness 2, a hit chance of 2
    // becomes 1 and a power-up chance of 30 becomes 60.
    hitChance /= currentEffectivenes;
    powerUpChance *= currentEffectivenes;
    SetEnabled(true);
}

float BotBehavior::DrawPauseSeconds() {
    return static_cast<float>(engine::Random().Range(2, 4));
}

int BotBehavior::Step(KUVSDK::SyncBotScoreStatus kind) {
    if (kind == KUVSDK::SyncBotScoreStatus::Extra) return kExtraStep;
    return kind == KUVSDK::SyncBotScoreStatus::Lower && currentScore > kLowerStep ? -kLowerStep : 0;
}

void BotBehavior::BotLogic() {
    CompleteIfGameOver();
    ModelScore();
    ModelPower();
    ModelHits();
}

float BotBehavior::Skewed(float seconds) const {
    return seconds * engine::Random().Range(minSkew, maxSkew);
}

// The call that crosses zero still returns false, and the next one returns true. At power 3 and
// effectiveness 1, 6 s run out in 2.
bool BotBehavior::CoolDown(float& seconds) const {
    if (seconds <= 0) return true;
    seconds -= engine::Time::Delta() * currentEffectivenes * static_cast<float>(power);
    return false;
}

void BotBehavior::ModelScore() {
    if (!CoolDown(scoreCooldown)) return;
    if (--restCouter == 0) {
        restCouter = restAfter;
        scoreCooldown += Tuned(wavesCooldown);
    }
    // Added and not assigned, so the overshoot below zero and any rest just added both count.
    scoreCooldown += Skewed(Tuned(scoreRate));
    currentScore += static_cast<int>(Tuned(baseScores) * scoreMultiplier);
    UpdateScore();
}

void BotBehavior::ModelPower() {
    if (!CoolDown(powerUpCooldown)) return;
    powerUpCooldown = Skewed(Tuned(powerUpRate));
    if (powerUpChance > DrawPercent()) power = std::min(power + 1, maxPower);
}

void BotBehavior::ModelHits() {
    const float draw = DrawPercent();
    hitCheck -= engine::Time::Delta();
    if (hitCheck >= 0 || hitChance <= draw) return;
    hitCheck = hitChanceRate;
    health -= 1;
    // Health falls by one a hit, so the default 3 ends on the third, and disabling follows the
    // event.
    if (health != 0) return;
    botLost.Raise();
    SetEnabled(false);
}

}  // namespace SpaceShooter
