#pragma once

#include "minigames/soccer/vocabulary.h"
#include "sdk/scene/game_presentation.h"

namespace SoccerStrike {

/// The stand-alone game's tutorial, shown on the first run only. The search for an opponent follows it.
class Tutorial : public engine::Component {
public:
    Ref<Object> tutorialPanel;
    Ref<Object> previousButton;
    std::vector<KUVSDK::TutorialPage> spriteImages;
    Ref<engine::Image> tutorialImage;
    Ref<engine::Label> caption;
    /// One dot for each page.
    Refs<engine::Image> progressCountImages;

    void NextClicked();
    void PreviousClicked();
    void SkipClicked() { TutorialDisable(); }
    void TutorialDisable();

private:
    void OnStart() override;
    void ShowPage(size_t page);

    /// The page on show.
    size_t clickCount = 0;
};

}  // namespace SoccerStrike
