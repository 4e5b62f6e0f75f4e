#pragma once

#include <vector>

#include "sdk/ui/paged_tutorial.h"

namespace KUVSDK {

/// The older tutorial: one language, one image that changes, and the game's own colour.
class KUVTutorialUI : public PagedTutorial {
public:
    std::vector<engine::Sprite> tutorialSprites;
    engine::Ref<engine::Image> currentTutImage;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> tutTxt;
    /// For the image on the skip button's object.
    engine::Sprite skipTutorialSprite;
    engine::Sprite startGameSprite;
    engine::Color tutColor;

    void StarMatch() override;

private:
    int PageCount() const override { return static_cast<int>(tutorialSprites.size()); }
    void Prepare() override;
    void ShowPage(int index, bool isLast) override;

    engine::Ref<engine::Image> SkipImage() const { return skipBtn->GetObject().Get<engine::Image>(); }
};

}  // namespace KUVSDK
