/*
 * Shows the tutorial pages on the first run and skips them afterwards. Each way out leads through
 * TutorialDisable, which also releases the countdown in CounterForBot and starts the search.
 */
#include "minigames/soccer/home/tutorial.h"

#include "engine/device/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/look/theme.h"
#include "minigames/soccer/home/game_control.h"
#include "minigames/soccer/home/match_making.h"

namespace SoccerStrike {
namespace {

constexpr const char* kHasRunKey = "firstTime";

}  // namespace

void Tutorial::OnStart() {
    // Needs at least one page, even when the tutorial is skipped, as at() throws on an empty list.
    ShowPage(0);
    if (engine::Settings::Has(kHasRunKey)) {
        engine::Log::Info("It is not the first time in the game.");
        return TutorialDisable();
    }
    engine::Log::Info("First time in the game.");
    // Only the key's presence counts, not its value. It is stored before the pages are read, so
    // quitting halfway still uses up the first run.
    engine::Settings::SetInt(kHasRunKey, 0);
    tutorialPanel->SetActive(true);
}

void Tutorial::NextClicked() {
    // With three pages, Next on page 2 finds 3 >= 3 and closes the tutorial.
    if (clickCount + 1 >= spriteImages.size()) return TutorialDisable();
    ShowPage(clickCount + 1);
}

void Tutorial::PreviousClicked() {
    if (clickCount > 0) ShowPage(clickCount - 1);
}

void Tutorial::TutorialDisable() {
    tutorialPanel->SetActive(false);
    GameControl::instance->tutorialFinish = true;
    MatchMaking::instance->FindPlayers();
}

void Tutorial::ShowPage(size_t page) {
    clickCount = page;
    tutorialImage->sprite = engine::Sprite(spriteImages.at(page).picture);
    caption->SetText(spriteImages[page].caption.Chosen());
    for (size_t i = 0; i < progressCountImages.size(); ++i) {
        progressCountImages[i]->color = i == page ? look::kGold : look::kDisabled;
    }
    previousButton->SetActive(page > 0);
}

}  // namespace SoccerStrike
