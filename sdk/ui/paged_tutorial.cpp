/*
 * Leads the reader through the pages that a subclass supplies. Show hooks up the buttons, makes
 * the dots, calls Prepare and turns to page 0; each turn then goes through TurnTo, which updates
 * dots and buttons before ShowPage draws the page.
 */
#include "sdk/ui/paged_tutorial.h"

#include <algorithm>

#include "sdk/ui/back_key.h"
#include "sdk/ui/reading_order.h"

namespace KUVSDK {

void PagedTutorial::Show() {
    KUVUIPage::Show();
    InitTutorial();
}

void PagedTutorial::Hide(bool isFinalState) {
    KUVUIPage::Hide(isFinalState);
    RemoveButtonHandlers();
}

void PagedTutorial::RemoveButtonHandlers() {
    for (const auto& button : {skipBtn, nextBtn, previousBtn}) {
        if (button) button->Clicked.Remove(*this);
    }
}

void PagedTutorial::InitTutorial() {
    if (PageCount() == 0) {
        StarMatch();
        return;
    }
    // Showing twice without hiding would otherwise leave two handlers, and one press would turn
    // two pages.
    RemoveButtonHandlers();
    engine::OnClick(skipBtn->GetObject(), *this, [this] { StarMatch(); });
    engine::OnClick(nextBtn->GetObject(), *this, [this] { OnClickOnNext(); });
    engine::OnClick(previousBtn->GetObject(), *this, [this] { OnClickOnPrevious(); });
    // Dots survive from one showing to the next, so only the shortfall is created.
    while (std::ssize(tutorialProgressPoints) < PageCount()) {
        tutorialProgressPoints.push_back(
            engine::Instantiate(progressPoint, progressContainer)->Get<engine::Image>());
    }
    const bool fromTheRight = ReadsRightToLeft();
    // Moving each dot to the front in turn reverses them: 0, 1, 2 end up as 2, 1, 0.
    for (int i = 0; i < std::ssize(tutorialProgressPoints); ++i)
        tutorialProgressPoints[i]->GetObject().SetSiblingIndex(fromTheRight ? 0 : i);
    Prepare();
    TurnTo(0);
}

void PagedTutorial::OnFrame() {
    PressOnBackKey(previousBtn);
}

void PagedTutorial::TurnTo(int index) {
    // Of three pages, a step past index 2 stays at 2. There must be at least one page, or the
    // upper bound falls below the lower.
    progressIndex = std::clamp(index, 0, PageCount() - 1);
    UpdateCurrentState();
}

void PagedTutorial::UpdateCurrentState() {
    const bool isLast = progressIndex >= PageCount() - 1;
    for (int i = 0; i < std::ssize(tutorialProgressPoints); ++i) {
        tutorialProgressPoints[i]->sprite = i == progressIndex ? emptyProgressPoint : filledProgressPoint;
    }
    previousBtn->SetInteractable(progressIndex != 0);
    nextBtn->SetInteractable(progressIndex == 0 || !isLast);
    ShowPage(progressIndex, isLast);
}

}  // namespace KUVSDK
