/*
 * Ties a player's id, name and picture to a seat, with the id doubling as the mark of who holds
 * it: SetData takes the seat and Reset frees it.
 */
#pragma once

#include "engine/ui/label.h"
#include "sdk/ui/web_image.h"

namespace KUVSDK {

/// One seat of the lobby.
class PlayerUI : public engine::Component {
public:
    engine::Ref<engine::Label> playerName;
    engine::Ref<WebImage> profileImage;
    /// Empty while the seat is free.
    std::string playerId;
    engine::Sprite defaultProfileImage;

    // The id must not be empty, or the seat would still count as free.
    void SetData(std::string id, std::string name, const std::string& imageUrl) {
        playerId = std::move(id);
        playerName->SetText(std::move(name));
        profileImage->SetImageUrl(imageUrl);
    }
    bool IsEmpty() const { return playerId.empty(); }
    void Reset() {
        playerId.clear();
        playerName->SetText({});
        profileImage->SetPicture(defaultProfileImage);
    }
};

}  // namespace KUVSDK
