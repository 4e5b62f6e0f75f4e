/*
 * Keeps a match supplied with enemies until something ends it. StartGame wires up the score, the
 * clock and the player, then a routine waits a frame and picks the first wave. Each wave adds its
 * size to `enemiesNumber` and launches pooled enemies one by one; destroyed enemies raise
 * `enemiesCounter`, and when the two are equal the state is cleared and the next wave is picked.
 * Beside this, OnFrame lets some of `currentEnemies` shoot or dive at intervals.
 */
#include "minigames/space/waves/level_manager.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/look/effects.h"
#include "minigames/common/match_hud.h"
#include "minigames/space/effects/spawn.h"
#include "minigames/space/enemies/enemy.h"
#include "minigames/space/enemies/enemy_still.h"

namespace SpaceShooter {

namespace {

using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Vec3;

constexpr float kSecondsBetweenEnemies = 0.1f;
constexpr int kGridColumns = 4;
constexpr engine::Vec2 kGridSpacing{1.25f, 0.75f};
constexpr int kMostKillsWithoutPowerUp = 12;
constexpr float kDiveLegSeconds = 1;
constexpr float kPointsTextSize = 52;

// A thing happens when a draw of 0..99 is above its number.
constexpr int kSettleAbove = 50;
constexpr int kSecondWaveAbove = 30;
constexpr int kPowerUpAbove = 90;
constexpr int kActAbove = 90;
constexpr int kActAboveAtHardest = 75;
constexpr int kDiveAbove = 30;

// The number itself does not count, so above 90 leaves 91 to 99, a chance of 9 in 100, and above
// 30 a chance of 69.
bool DrawsAbove(int number) {
    return Random().Range(0, 100) > number;
}

engine::Routine Glide(Ref<Object> enemy, Vec3 from, Vec3 to) {
    for (float share = 0; share < 1;) {
        share += engine::Time::Delta() / kDiveLegSeconds;
        enemy->SetPosition(engine::Lerp(from, to, share));
        co_await engine::NextFrame();
    }
}

}  // namespace

void LevelManager::StartGame(const std::string& message) {
    // "2,5" gives 2 and 5. Without a comma `npos + 1` wraps round to 0, so both numbers are read
    // from the whole text.
    const size_t comma = message.find(',');
    StartGame(std::stoi(message.substr(0, comma)), std::stoi(message.substr(comma + 1)));
}

void LevelManager::StartGame(int difficultyLevel, int /*botlevel*/) {
    scoreManager->SetMultiplier(scoreMultipliers.at(difficultyLevel - 1));
    difficulty = difficultyLevel;
    paths = {};
    currentEnemies.clear();
    if (match->IsAsync()) {
        player->onAsyncGameFinished.Listen(*this, &LevelManager::GameFinished);
    } else {
        timer->TimerFinihsed.Listen(*this, &LevelManager::GameFinished);
        timer->StartTimer(gameLength);
        // Held at once, so that no match time passes before StartWaves lets the player fire.
        timer->Pause();
    }
    match->Ended.Listen(*player, &PlayerController::OnGameEnd);
    player->healthText = healthTxt;
    player->OnGameStarted();
    player->canFire = false;
    Run(StartWaves());
}

engine::Routine LevelManager::StartWaves() {
    co_await engine::NextFrame();
    player->canFire = true;
    timer->Unpause();
    SelectWave();
}

const std::vector<Wave>& LevelManager::WavesFor(int draw) const {
    // At 80 and 80, difficulty 1 takes the draws 0 to 79 as easy; difficulty 2 takes 0 to 19 as
    // easy and 20 to 100 as normal.
    const int easyBelow = difficulty == 1 ? EasyPercentage : 100 - NormalPercentage;
    return draw < easyBelow ? easyWaves : normalWaves;
}

void LevelManager::SelectWave() {
    const bool settles = DrawsAbove(kSettleAbove);
    if (difficulty == kHardest) {
        Run(SpawnWavesRoutine(Random().Pick(hardWaves), 0, settles));
        // The extra wave takes path 1, so that the first keeps path 0. It does not settle, as both
        // would fill the same formation places.
        if (DrawsAbove(kSecondWaveAbove)) Run(SpawnWavesRoutine(Random().Pick(normalWaves), 1, false));
    } else if (difficulty >= 1 && difficulty < kHardest) {
        Run(SpawnWavesRoutine(Random().Pick(WavesFor(Random().Range(0, 101))), 0, settles));
    }
}

engine::Routine LevelManager::SpawnWavesRoutine(Wave selectedWave, int waveOrder, bool stopAfter) {
    paths.at(waveOrder) = std::make_shared<engine::Spline>(selectedWave.path);
    // The whole wave counts before its first launch. Counted one by one, a quick kill of the first
    // enemy would make 1 equal 1 and bring the next wave too early.
    enemiesNumber += static_cast<int>(selectedWave.enemies.size());
    engine::Vec2 slot = startGridPos;
    for (size_t i = 0; i < selectedWave.enemies.size(); ++i) {
        const Ref<Object> enemy = Launch(selectedWave.enemies[i], waveOrder);
        if (enemy && stopAfter) {
            const auto formation = enemy->Get<EnemyStill>();
            formation->gridPosition = {slot, 0};
            formation->SetEnabled(true);
            slot.x += kGridSpacing.x;
            // Rows of four: x runs -2, -0.75, 0.5, 1.75, then the fifth enemy starts again at -2,
            // with y down from 3.75 to 3.
            if ((i + 1) % kGridColumns == 0) slot = {startGridPos.x, slot.y - kGridSpacing.y};
        }
        co_await engine::Seconds(kSecondsBetweenEnemies);
        if (!enemy) {
            // An enemy that never came cannot be destroyed, and would hold the next wave back for good.
            --enemiesNumber;
            // Lowering the total can itself clear the wave: of 8 enemies 7 are destroyed, and the
            // last never came.
            SelectWaveIfCleared();
        }
    }
}

Ref<Object> LevelManager::Launch(int kind, int waveOrder) {
    const Ref<Object> object = Spawn(enemiesPool.at(kind), spawnPos);
    if (!object) return {};

    // In its last life it may have been destroyed on its way to the formation.
    const auto formation = object->Get<EnemyStill>();
    formation->SetEnabled(false);
    formation->pathFollower->Follow(paths.at(waveOrder));
    formation->pathFollower->SetEnabled(true);

    const auto enemy = object->Get<Enemy>();
    enemy->HealthBar = engine::Instantiate(healthBar, spawnPos)->Get<HealthBar>();
    enemy->HealthBar->target = object;
    enemy->explosionPool = &explosionPool;
    enemy->hitEffectPool = &hitEffectPool;
    enemy->Initialize(1);
    enemy->HealthDepleated.Listen(*this, &LevelManager::OnEnemyDestroyed);

    // A reused object may still be listed from its last life; two entries would give it two draws
    // in one attack.
    std::erase(currentEnemies, object);
    currentEnemies.push_back(object);
    return object;
}

void LevelManager::OnEnemyDestroyed(Vec3 pos, int value) {
    ++enemiesCounter;
    const int before = scoreManager->Score();
    scoreManager->IncreaseScore(value);
    // Shows what the score really rose by, which need not be `value`, and nothing when it did not
    // rise.
    if (const int points = scoreManager->Score() - before; points > 0) {
        look::FloatingTextInWorld("+" + std::to_string(points), pos, look::kGold, kPointsTextSize,
                                  minigames::MatchHud::LowerEdge());
    }
    // After 12 kills without one, the 13th brings it for certain.
    if (DrawsAbove(kPowerUpAbove) || gaurnteePowerUp == kMostKillsWithoutPowerUp) {
        engine::Instantiate(powerUp, pos);
        gaurnteePowerUp = 0;
    } else {
        ++gaurnteePowerUp;
    }
    SelectWaveIfCleared();
}

void LevelManager::SelectWaveIfCleared() {
    if (enemiesCounter != enemiesNumber) return;
    paths = {};
    currentEnemies.clear();
    // The counters go back to zero before SelectWave, whose routines add to them.
    enemiesNumber = enemiesCounter = 0;
    SelectWave();
}

void LevelManager::OnFrame() {
    if (!match->IsPlaying() || engine::Time::Now() <= nextFire) return;
    nextFire = engine::Time::Now() + fireRate.at(difficulty - 1);
    Attack();
}

void LevelManager::Attack() {
    const int actAbove = difficulty == kHardest ? kActAboveAtHardest : kActAbove;
    int acted = 0;
    for (const Ref<Object>& enemy : currentEnemies) {
        // Destroyed enemies stay listed until the wave is cleared, so inactive ones are passed
        // over and use up none of the quota.
        if (!enemy->IsActive() || !DrawsAbove(actAbove)) continue;
        ShootOrDive(*enemy);
        if (++acted == noAgrro.at(difficulty - 1)) return;
    }
}

void LevelManager::ShootOrDive(Object& enemy) {
    const auto formation = enemy.Get<EnemyStill>();
    // Only an enemy that has left its path can dive, since the dive starts and ends at
    // `gridPosition`.
    if (formation->pathFollower->IsEnabled() || formation->attacking || !DrawsAbove(kDiveAbove)) {
        Spawn(bulletPool, enemy.Position());
        minigames::PlaySound("space/enemy_fire");
        return;
    }
    // The enemy runs its own dive, which so ends with it even if the pool hands it out again at once.
    const Vec3 lowest{Random().Range(-boundx, boundx), minY, 0};
    formation->Run(MeleeAttackRoutine(enemy, formation->gridPosition, lowest));
    minigames::PlaySound("space/dive");
}

engine::Routine LevelManager::MeleeAttackRoutine(Ref<Object> enemy, Vec3 startPos, Vec3 endPos) {
    enemy->SetRotation({});
    co_await Glide(enemy, startPos, endPos);
    co_await Glide(enemy, endPos, startPos);
    enemy->Get<EnemyStill>()->attacking = false;
}

engine::Routine LevelManager::EndGameLostCondition() {
    match->SetScore(0);
    match->End();
    co_return;
}

void LevelManager::PauseGame() {
    engine::Time::SetScale(0);
}

void LevelManager::UnpauseGame() {
    engine::Time::SetScale(1);
}

}  // namespace SpaceShooter
