#pragma once

#include "ludo/session/game_manager.h"
#include "ludo/shell/my_extensions.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::ui {

/// Shows the picture that the host named, and the chosen avatar until that has arrived.
inline void ShowOwnPicture(engine::Ref<KUVSDK::WebImage> image) {
    const game::GameManager& session = *game::GameManager::Instance();
    const bool hasArrived = image->sprite && image->sprite.Name().empty();
    if (hasArrived) return;
    MyExtensions::SetAvatar(image, session.currentAvatarId);
    image->SetImageUrl(session.avatarURL);
}

}  // namespace qo::ludo::ui
