/*
 * Forwards the player's id, image and callback to the SDK, adding the user URL and access token
 * held by the current session.
 */
#include "chess/app/matchmaking/avatar_controller.h"

#include "chess/app/session/game_data.h"
#include "sdk/ui/player_picture.h"

namespace ReDuzur::AvatarController {

void UpdateImageAvatar(int playerId, Ref<KUVSDK::WebImage> avatar,
                       std::function<void(const std::string&)> onSuccess) {
    const GameData& data = Session();
    KUVSDK::ShowPlayerPicture(avatar, data.userURL, playerId, data.accessToken, std::move(onSuccess));
}

}  // namespace ReDuzur::AvatarController
