#pragma once

#include "engine/ui/label.h"
#include "sdk/ui/web_image.h"

namespace KUVSDK {

/// One player's board on the result page.
class ScoreBoardElement : public engine::Component {
public:
    engine::Ref<WebImage> avatarImage;
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> score;
    /// Shown only for a rank that has a prize.
    engine::Ref<engine::Label> prize;

    void SetData(std::string scoreText, std::string name, const std::string& avatarUrl) {
        score->SetText(std::move(scoreText));
        avatarImage->SetImageUrl(avatarUrl);
        playerName->SetText(std::move(name));
    }
    void SetPrize(int amount) {
        prize->SetNumber(amount);
        prize->GetObject().SetActive(amount > 0);
    }
};

}  // namespace KUVSDK
