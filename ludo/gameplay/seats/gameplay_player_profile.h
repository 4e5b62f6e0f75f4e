#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "ludo/gameplay/rules/player_colors.h"

namespace engine {
class Label;
}

namespace KUVSDK {
class WebImage;
}

namespace qo::ludo::gameplay {

/// Shows a player's built-in avatar and, for a person, replaces it by the account's own when that arrives.
void ShowAvatar(engine::Ref<KUVSDK::WebImage> image, int avatarId, int userId, PlayerType type);

/// A seat's name and picture.
class GameplayPlayerProfile : public engine::Component {
public:
    engine::Ref<engine::Label> playerName;
    engine::Ref<KUVSDK::WebImage> playerAvatar;

    void UpdatePlayerInfo(const std::string& name, int avatarId, int userId, PlayerType type);
    void UpdatePlayerInfo(const std::string& name, engine::Sprite avatar);
    void UpdatePlayerInfo(const std::string& name, const std::string& /*id*/) { UpdateLocalPlayerInfo(name); }
    void UpdateLocalPlayerInfo(const std::string& name);
    void ResetName() { UpdateLocalPlayerInfo(""); }
    void DisablePlayerInfo();
};

}  // namespace qo::ludo::gameplay
