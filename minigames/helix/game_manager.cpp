/*
 * Keeps the match's score and ties its start and end to the clock, the ball and the sounds. The
 * ring count in HelixLevelBehaviour, shared with the rings and the ball, decides both how much a
 * gain is worth and whether a landing smashes.
 */
#include "minigames/helix/game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "minigames/helix/ball_controller.h"
#include "minigames/helix/game_scene.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "minigames/helix/sounds_manger.h"
#include "minigames/helix/ui_manager.h"

namespace HelixJump {
namespace {

constexpr int kRingsToSmash = 3;

int RingsInThisDrop() {
    return *HelixLevelBehaviour::passLvlCount;
}

}  // namespace

void GameManager::OnCreate() {
    // A second manager goes before it listens, so the match's events are handled once.
    if (instance) return GetObject().Destroy();
    instance = this;
    match->Started.Listen(*this, &GameManager::StartGame);
    match->Ended.Listen(*this, [] { SoundsManger::instance->OnEndGame(); });
}

void GameManager::StartGame() {
    match->StartClock(gameTimeInSec);
    ballController->StartGame();
    SoundsManger::instance->PlayBgAudio();
}

void GameManager::AddScore(int points) {
    if (!match->IsPlaying()) return;
    // Two points in a drop of 3 rings become 6, while a deduction of 2 stays 2.
    if (RingsInThisDrop() > 0 && points > 0) points *= RingsInThisDrop();
    match->SetScore(std::max(0, match->Score() + points));
    UIManager::instance->UpdatePlayerScore(points);
}

void GameManager::OnPassLevel() {
    if (RingsInThisDrop() > 1) ballController->ShowStreak(true);
}

bool GameManager::CanDestroyAnyLvl() {
    return RingsInThisDrop() >= kRingsToSmash;
}

void GameManager::RestartLevel() {
    engine::Log::Info("Restarting Level");
    engine::Scene::Load(kGameName);
}

}  // namespace HelixJump
