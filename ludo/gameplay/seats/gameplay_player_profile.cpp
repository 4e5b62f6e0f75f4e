/*
 * Fills in the name and picture shown at a seat. The picture comes either from an avatar id
 * through ShowAvatar or from a ready sprite, and the name goes through UpdateLocalPlayerInfo in
 * both cases.
 */
#include "ludo/gameplay/seats/gameplay_player_profile.h"

#include "ludo/session/avatar_controller.h"
#include "ludo/shell/my_extensions.h"
#include "sdk/ui/web_image.h"

namespace qo::ludo::gameplay {

void ShowAvatar(engine::Ref<KUVSDK::WebImage> image, int avatarId, int userId, PlayerType type) {
    const engine::Ref<controller::AvatarController> avatars = controller::AvatarController::instance;
    if (!avatars) return;
    // The built-in avatar is set first, so the seat has a picture while the account's own is
    // requested. Bots keep the built-in one. Without an avatar controller the image is left as it
    // was.
    MyExtensions::SetAvatar(image, avatarId);
    if (type != PlayerType::Bot) avatars->UpdateImageAvatar(userId, image);
}

void GameplayPlayerProfile::UpdatePlayerInfo(const std::string& name, int avatarId, int userId,
                                             PlayerType type) {
    UpdateLocalPlayerInfo(name);
    ShowAvatar(playerAvatar, avatarId, userId, type);
}

void GameplayPlayerProfile::UpdatePlayerInfo(const std::string& name, engine::Sprite avatar) {
    UpdateLocalPlayerInfo(name);
    playerAvatar->SetPicture(std::move(avatar));
}

void GameplayPlayerProfile::UpdateLocalPlayerInfo(const std::string& name) {
    playerName->SetText(name);
}

void GameplayPlayerProfile::DisablePlayerInfo() {
    playerName->GetObject().SetActive(false);
    GetObject().SetActive(false);
}

}  // namespace qo::ludo::gameplay
