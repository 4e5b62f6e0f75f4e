#pragma once

#include "chess/game/names.h"
#include "sdk/ui/web_image.h"

namespace ReDuzur::AvatarController {

/// Asks the backend for a player's picture and shows it. A failure is silent.
void UpdateImageAvatar(int playerId, Ref<KUVSDK::WebImage> avatar,
                       std::function<void(const std::string& url)> onSuccess = {});

}  // namespace ReDuzur::AvatarController
