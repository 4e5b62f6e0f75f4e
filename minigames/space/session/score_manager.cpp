/*
 * Scales points and hands them to the match, which holds the only total.
 */
#include "minigames/space/session/score_manager.h"

#include "framework/look/effects.h"
#include "minigames/common/match_hud.h"

namespace SpaceShooter {

void ScoreManager::OnStart() {
    // The first manager to start stays the shared instance.
    if (!instance) instance = this;
}

void ScoreManager::IncreaseScore(int score) {
    // The fraction is dropped: 25 points at 1.5 add 37.
    match->AddScore(static_cast<int>(multiplier * static_cast<float>(score)));
}

void ScoreManager::DecreaseScore() {
    constexpr float kTextSize = 96;
    // A score of 100 pays and drops to 0, while 99 pays nothing.
    if (Score() < kPenalty) return;
    match->AddScore(-kPenalty);
    look::FloatingTextInWorld(std::to_string(-kPenalty), scoreTxtAnim->Position(), look::kAlert, kTextSize,
                              minigames::MatchHud::LowerEdge());
}

void ScoreManager::UpdatePlayerUI() {
    match->hud->ShowScore(Score());
}

}  // namespace SpaceShooter
