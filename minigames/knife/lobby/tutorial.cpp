/*
 * Pages through the instructions on a first visit and skips them later. Every way out goes through
 * Finish, which lets the bot countdown run and starts the search for an opponent.
 */
#include "minigames/knife/lobby/tutorial.h"

#include "engine/device/settings.h"
#include "minigames/knife/game_control.h"
#include "minigames/knife/stored_keys.h"

namespace KunaiThrow {

void Tutorial::OnStart() {
    // Only the key's presence counts, so the stored 0 is enough. It is written before the first
    // page shows, and leaving midway still counts as seen.
    if (engine::Settings::Has(keys::kTutorialSeen)) {
        engine::Log::Info("It is not the first time in the game.");
        Finish();
        return;
    }
    engine::Log::Info("First time in the game.");
    engine::Settings::SetInt(keys::kTutorialSeen, 0);
    panel->SetActive(true);
    ShowPage(0);
}

void Tutorial::NextClicked() {
    // Ends at whichever comes first, kLastIndex or the last page: with 3 pages, Next on index 2
    // finishes.
    if (index < kLastIndex && index + 1 < std::ssize(spriteImages)) {
        ShowPage(index + 1);
    } else {
        Finish();
    }
}

void Tutorial::PreviousClicked() {
    if (index > 0) ShowPage(index - 1);
}

void Tutorial::ShowPage(int page) {
    // index still names the old page here, so its marker goes off before the new one comes on. On
    // the first call both are the same marker.
    progressCountImages[index]->SetActive(false);
    index = page;
    progressCountImages[index]->SetActive(true);
    pageImage->sprite = engine::Sprite(spriteImages[index].picture);
    caption->SetText(spriteImages[index].caption.Chosen());
    previousButton->SetActive(index > 0);
}

void Tutorial::Finish() {
    panel->SetActive(false);
    GameControl::instance->tutorialFinish = true;
    matchMaking->FindPlayers();
}

}  // namespace KunaiThrow
