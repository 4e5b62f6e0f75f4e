/*
 * Gives the paged tutorial an image object for each page and activates the one shown, then moves
 * the session straight to play for an asynchronous battle and to matchmaking otherwise.
 */
#include "sdk/ui/kuv_tut_ui.h"

#include "framework/look/buttons.h"
#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

void KUVTutUI::StarMatch() {
    KUVManager::Instance->Transit(SDKState::Tutorial,
                                  CurrentConfig().IsAsyncBattle() ? SDKState::Game : SDKState::Matchmaking);
}

void KUVTutUI::UpdateTutorialSprites() {
    const auto& sprites = CurrentConfig().IsEnglish() ? englishSprites : arabicSprites;
    // The smaller size keeps both lists in bounds: 3 sprites for 5 images write indexes 0 to 2.
    for (size_t i = 0; i < std::min(sprites.size(), tutorialSprites.size()); ++i)
        tutorialSprites[i]->sprite = sprites[i];
}

void KUVTutUI::ShowPage(int index, bool isLast) {
    look::CaptionOf(skipBtn->GetObject())->SetText((isLast ? startGameText : skipTutorialText).Chosen());
    for (int i = 0; i < PageCount(); ++i) tutorialSprites[i]->GetObject().SetActive(i == index);
}

}  // namespace KUVSDK
