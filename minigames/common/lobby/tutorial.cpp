/*
 * Walks through the tutorial's pages and then hands over to the search for an opponent. Finishing,
 * skipping and having seen it before all go through TutorialDisable, so the search starts on each
 * of these ways.
 */
#include "minigames/common/lobby/tutorial.h"

#include "engine/device/settings.h"
#include "framework/look/look.h"

namespace minigames {
namespace {

constexpr const char* kSeenKey = "firstTime";

}  // namespace

void Tutorial::OnStart() {
    // Runs even when the tutorial is about to be skipped, so at least one page and its progress
    // mark must exist by now.
    ShowPage(0);
    if (engine::Settings::Has(kSeenKey)) {
        engine::Log::Info("It is not the first time in the game.");
        TutorialDisable();
        return;
    }
    engine::Log::Info("First time in the game.");
    // Only the key's presence is tested, so the 0 stored here still counts as seen.
    engine::Settings::SetInt(kSeenKey, 0);
    tutorialPanel->SetActive(true);
}

void Tutorial::AddProgressDots(engine::Ref<engine::Object> row, float dotSize, float markSize,
                               engine::Color color) {
    for (size_t page = 0; page < spriteImages.size(); ++page) {
        const auto dot = look::Picture(row, "look/disc", {dotSize, dotSize}).Tinted(color);
        progressCountImages.push_back(
            look::Picture(dot, "look/disc", {markSize, markSize}).Tinted(look::kGold).Hidden());
    }
}

void Tutorial::NextClicked() {
    const int next = clickCount + 1;
    if (next < mostPages && next < std::ssize(spriteImages)) {
        ShowPage(next);
    } else {
        TutorialDisable();
    }
}

void Tutorial::PreviousClicked() {
    if (clickCount > 0) ShowPage(clickCount - 1);
}

void Tutorial::TutorialDisable() {
    tutorialPanel->SetActive(false);
    matchMaking->control->tutorialFinish = true;
    matchMaking->FindPlayers();
}

void Tutorial::ShowPage(int page) {
    // Hiding comes first: on the opening call both indexes are 0, and the reverse order would
    // leave that mark hidden.
    progressCountImages.at(clickCount)->SetActive(false);
    progressCountImages.at(page)->SetActive(true);
    clickCount = page;
    tutorialImage->sprite = engine::Sprite(spriteImages.at(page).picture);
    caption->SetText(spriteImages[page].caption.Chosen());
    previousButton->SetActive(page > 0);
}

}  // namespace minigames
