#pragma once

#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "sdk/ui/kuv_ui_page.h"

namespace KUVSDK {

/// What both kinds of tutorial have: pages to leaf through, a dot for each, and a button that skips them
/// and, on the last page, starts the match. The back key turns one page back. For a right-to-left reader
/// the pages, and so the dots, run from the right.
class PagedTutorial : public KUVUIPage {
public:
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> previousBtn;
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<engine::Object> progressContainer;
    /// Builds an object with an image.
    engine::Template progressPoint;
    /// The present page's dot is the empty one.
    engine::Sprite emptyProgressPoint;
    engine::Sprite filledProgressPoint;
    int progressIndex = 0;

    void Show() override;
    void Hide(bool isFinalState) override;
    /// Without pages it starts the match at once.
    void InitTutorial();
    virtual void StarMatch() = 0;
    void UpdateCurrentState();
    void OnClickOnNext() { TurnTo(progressIndex + 1); }
    void OnClickOnPrevious() { TurnTo(progressIndex - 1); }

protected:
    virtual int PageCount() const = 0;
    /// Once for each showing, when the dots are there.
    virtual void Prepare() = 0;
    virtual void ShowPage(int index, bool isLast) = 0;

    engine::Refs<engine::Image> tutorialProgressPoints;

private:
    /// The back key turns a page back, as the previous button does.
    void OnFrame() override;
    void TurnTo(int index);
    void RemoveButtonHandlers();
};

}  // namespace KUVSDK
