/*
 * Wires the overlay's buttons and score to the session's manager, updates score and lives during
 * play, and swaps the overlay for the result panel at the end.
 */
#include "sdk/ui/kuv_async_game_ui.h"

#include "framework/look/motion.h"
#include "framework/look/sounds.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

void KUVAsyncGameUI::OnStart() {
    for (const auto& button : {exitBtn, inGameExitBtn}) {
        engine::OnClick(button->GetObject(), *this, [] { KUVManager::Instance->Quit(); });
    }
    engine::OnClick(restartBtn->GetObject(), *this, [] { KUVManager::Instance->CanJoinNewBattleRequest(); });
    KUVManager::Instance->AsyncScoreChangeEvent.Listen(*this, &KUVAsyncGameUI::OnScoreChanges);
    // Lives and clock exclude each other, so exactly one of the two is shown.
    asyncLivesContainer->SetActive(!asyncTimeBased);
    asyncTimer->SetActive(asyncTimeBased);
}

void KUVAsyncGameUI::OnScoreChanges(int score) {
    // A game may report its score in every frame.
    if (playerScore->Text() == std::to_string(score)) return;
    playerScore->SetNumber(score);
    look::Punch(playerScore->GetObject());
}

void KUVAsyncGameUI::OnLoseLife(int loseLivesCount) {
    bool lostOne = false;
    for (int i = 0; i < std::ssize(asyncLives); ++i) {
        // Looks for an icon that is lit now and about to go dark, before the next line changes it.
        // With three lit icons a count of 1 shakes the row; the same count again does not.
        lostOne |= asyncLives[i]->IsActive() && i < loseLivesCount;
        asyncLives[i]->SetActive(i >= loseLivesCount);
    }
    if (lostOne) look::Shake(asyncLivesContainer);
}

void KUVAsyncGameUI::ShowAsyncBattleResult(int score, const std::function<void()>& first,
                                           const std::function<void()>& second) {
    inGameUI->SetActive(false);
    asyncPanel->SetActive(true);
    currentScore->SetNumber(score);
    look::PlaySound(engine::Sound("look/win"));
    // Both callbacks must be set, and they run in this order once the panel is up.
    first();
    second();
}

}  // namespace KUVSDK
