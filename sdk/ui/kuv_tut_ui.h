#pragma once

#include <vector>

#include "sdk/host/current_config.h"
#include "sdk/ui/paged_tutorial.h"

namespace KUVSDK {

/// The tutorial that a session shows: an image for each page, in English or Arabic.
class KUVTutUI : public PagedTutorial {
public:
    engine::Refs<engine::Image> tutorialSprites;
    /// A page beyond the end of its language's list keeps the picture it has.
    std::vector<engine::Sprite> englishSprites;
    std::vector<engine::Sprite> arabicSprites;
    /// What the skip button says before the last page, and on it.
    Wording skipTutorialText;
    Wording startGameText;

    void StarMatch() override;
    void UpdateTutorialSprites();

private:
    int PageCount() const override { return static_cast<int>(tutorialSprites.size()); }
    void Prepare() override { UpdateTutorialSprites(); }
    void ShowPage(int index, bool isLast) override;
};

}  // namespace KUVSDK
