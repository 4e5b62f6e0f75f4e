#pragma once

#include "minigames/knife/lobby/match_making.h"
#include "sdk/scene/game_presentation.h"

namespace KunaiThrow {

/// The pages that the lobby shows on its first visit.
class Tutorial : public engine::Component {
public:
    static constexpr int kLastIndex = 4;

    engine::Ref<MatchMaking> matchMaking;
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Image> pageImage;
    engine::Ref<engine::Label> caption;
    engine::Ref<engine::Object> previousButton;
    std::vector<KUVSDK::TutorialPage> spriteImages;
    /// One for each page, shown along with it.
    engine::Refs<engine::Object> progressCountImages;
    int index = 0;

    void NextClicked();
    void PreviousClicked();
    void SkipClicked() { Finish(); }

private:
    void OnStart() override;

    void ShowPage(int page);
    void Finish();
};

}  // namespace KunaiThrow
