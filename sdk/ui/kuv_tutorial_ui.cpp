/*
 * Shows every page through one image by swapping its sprite, and goes on to matchmaking whatever
 * the kind of battle.
 */
#include "sdk/ui/kuv_tutorial_ui.h"

#include "sdk/session/kuv_manager.h"

namespace KUVSDK {

void KUVTutorialUI::StarMatch() {
    KUVManager::Instance->Transit(SDKState::Tutorial, SDKState::Matchmaking);
}

void KUVTutorialUI::Prepare() {
    // InitTutorial has created the dots by now, so new ones are tinted too.
    for (const auto& dot : tutorialProgressPoints) dot->color = tutColor;
    for (const auto& image : {tutTxt, SkipImage(), frame}) image->color = tutColor;
}

void KUVTutorialUI::ShowPage(int index, bool isLast) {
    SkipImage()->sprite = isLast ? startGameSprite : skipTutorialSprite;
    currentTutImage->sprite = tutorialSprites[index];
}

}  // namespace KUVSDK
