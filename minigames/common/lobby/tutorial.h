#pragma once

#include <limits>

#include "engine/core/color.h"
#include "minigames/common/lobby/match_making.h"
#include "sdk/scene/game_presentation.h"

namespace minigames {

/// The pages that a lobby shows on the first visit to any game's lobby. The search follows them.
class Tutorial : public engine::Component {
public:
    engine::Ref<MatchMaking> matchMaking;
    engine::Ref<engine::Object> tutorialPanel;
    engine::Ref<engine::Image> tutorialImage;
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::Object> previousButton;
    std::vector<KUVSDK::TutorialPage> spriteImages;
    /// One for each page, shown along with it.
    engine::Refs<engine::Object> progressCountImages;
    /// Pages beyond this many are not shown.
    int mostPages = std::numeric_limits<int>::max();

    /// Puts a dot in `row` for each page, in `color`, with the gold mark that shows on the page's own.
    void AddProgressDots(engine::Ref<engine::Object> row, float dotSize, float markSize, engine::Color color);

    void NextClicked();
    void PreviousClicked();
    void SkipClicked() { TutorialDisable(); }
    void TutorialDisable();

private:
    void OnStart() override;
    void ShowPage(int page);

    /// The page on show.
    int clickCount = 0;
};

}  // namespace minigames
