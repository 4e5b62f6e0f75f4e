#include "minigames/helix/game_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "framework/look/effects.h"
#include "minigames/helix/ball_controller.h"
#include "minigames/helix/game_scene.h"
#include "minigames/helix/helix_level_behaviour.h"
#include "minigames/helix/sounds_manger.h"

namespace HelixJump {
namespace {

constexpr int kRingsToSmash = 3;

int RingsInThisDrop() {
    return *HelixLevelBehaviour::passLvlCount;
}

}  // namespace

void GameManager::OnCreate() {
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
    if (RingsInThisDrop() > 0 && points > 0) points *= RingsInThisDrop();
    match->SetScore(std::max(0, match->Score() + points));
    ShowScoreChange(points);
}

void GameManager::ShowScoreChange(int deltaScore) const {
    const engine::Vec2 ball = engine::Camera::Main()->WorldToScreen(ballController->GetObject().Position());
    if (deltaScore <= 0) {
        look::FloatingText(fmt::format("Wrong Hit \n {}", deltaScore), ball + engine::Vec2{0, 220},
                           look::kAlert, 80);
        return;
    }
    // Left and right by turns, and larger as the drop deepens, so that quick ones do not cover each other.
    const float side = RingsInThisDrop() % 2 == 0 ? -1 : 1;
    const auto depth = static_cast<float>(std::min(RingsInThisDrop(), 5));
    look::FloatingText(fmt::format("+{}", deltaScore), ball + engine::Vec2{side * 170, 90}, look::kGold,
                       72 + 10 * depth);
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
