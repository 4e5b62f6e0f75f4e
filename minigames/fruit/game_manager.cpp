/*
 * Takes a match from its start event through the count to play, and from its end event to the
 * closing menu. GameStart raises gameStart, which the blade's and the fruit's handlers check
 * before they act, and StopPlay lowers it. Score changes pass through IncrementScore, which also
 * shows the label. GameOver only asks the match to end, and the cleanup hangs on the match's Ended
 * event.
 */
#include "minigames/fruit/game_manager.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/look/effects.h"
#include "minigames/common/match_hud.h"
#include "minigames/common/start_count.h"
#include "minigames/fruit/audio_manager.h"
#include "minigames/fruit/scenes.h"
#include "minigames/fruit/spawn_manager.h"
#include "minigames/fruit/tags.h"

namespace FruitChopper {
namespace {

constexpr double kLongestPauseSeconds = 10;
constexpr float kSweepSeconds = 0.5f;
constexpr float kSubmitAfterSweepSeconds = 1.5f;
constexpr engine::Color kPenaltyColor{1, 0, 0};

void ShowScoreChange(int amount, engine::Vec3 where) {
    // A missed fruit is below the screen by now, so its label is brought into view.
    constexpr float kLowestPixel = 110;
    engine::Vec2 place = engine::Camera::Main()->WorldToScreen(where);
    place.y = std::max(place.y, kLowestPixel);
    look::FloatingText(amount > 0 ? fmt::format("+{}", amount) : std::to_string(amount), place,
                       amount < 0 ? kPenaltyColor : engine::kWhite, 84, minigames::MatchHud::LowerEdge());
}

}  // namespace

void GameManager::OnStart() {
    match->Started.Listen(*this, [this] {
        AudioManager::instance->OnGameStarted();
        Run(CountDownAndStart());
    });
    match->Ended.Listen(*this, &GameManager::StopPlay);
}

engine::Routine GameManager::CountDownAndStart() {
    co_await minigames::StartCount();
    // The match may have ended during the count, and play must not begin then.
    if (match->IsPlaying()) GameStart();
}

void GameManager::GameStart() {
    count = 0;
    gameStart = true;
    match->StartClock(gameDurationInSec);
    spawnManager->Run(spawnManager->SpawnTargets());
    spawnManager->Run(spawnManager->SpawnBomb());
    GameOverMenu->SetActive(false);
    blade->SetActive(true);
}

void GameManager::IncrementScore(int scoreAmount, engine::Vec3 where) {
    // Only the score before the change is tested: at 5 a bomb's full -10 is passed on, while at 0
    // the loss and its label are both dropped.
    if (!gameStart || (match->Score() <= 0 && scoreAmount < 0)) return;
    match->AddScore(scoreAmount);
    ShowScoreChange(scoreAmount, where);
}

void GameManager::GameOver(bool isBomb) {
    if (!match->IsPlaying()) return;
    if (isBomb) {
        // Set before End, so that the delay is in place when the match ends. At 1.5 seconds it
        // outlasts the sweep of 0.5.
        match->submitDelaySeconds = kSubmitAfterSweepSeconds;
        Run(SweepFruitAway());
    }
    match->End();
}

void GameManager::StopPlay() {
    gameStart = false;
    blade->SetActive(false);
    GameOverMenu->SetActive(!match->IsTournament());
}

engine::Routine GameManager::SweepFruitAway() {
    // Repeats in each frame for half a second, so that fruit appearing after the first pass goes
    // too.
    for (const double end = engine::Time::Now() + kSweepSeconds; engine::Time::Now() < end;) {
        for (const auto& fruit : engine::Scene::FindAllWithTag(kFruitTag)) fruit->Destroy();
        co_await engine::NextFrame();
    }
}

void GameManager::OnPause(bool paused) {
    // Game time stands still while the app is away, so the absence is measured in real time.
    if (paused) {
        pausedAt_ = engine::Time::Real();
    } else if (const auto since = std::exchange(pausedAt_, std::nullopt)) {
        // An absence of 12 seconds ends the match, one of exactly 10 does not. The exchange has
        // cleared the mark, so a resume without a pause before it does nothing.
        if (engine::Time::Real() - *since > kLongestPauseSeconds) GameOver(false);
    }
}

void GameManager::RetryBtn() {
    engine::Scene::Load(kMenuScene);
}

void GameManager::LoadMenuScene() {
    engine::Scene::Load(kMenuScene);
}

}  // namespace FruitChopper
