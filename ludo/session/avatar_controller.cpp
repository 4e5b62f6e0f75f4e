/*
 * Sends the player's avatar choice to the backend and has account pictures shown in images. A
 * choice waits in this object until the backend confirms it, and only then do the session's avatar
 * id and an open avatar screen change. Sprites are looked up by position in the list.
 */
#include "ludo/session/avatar_controller.h"

#include "engine/core/scene.h"
#include "ludo/rest/rest_api_constants.h"
#include "ludo/rest/rest_api_methods.h"
#include "ludo/screens/avatar_screen.h"
#include "ludo/session/game_manager.h"
#include "ludo/session/user_files.h"
#include "ludo/shell/keep_first.h"
#include "sdk/ui/player_picture.h"

namespace qo::ludo::controller {

using game::GameManager;

void AvatarController::OnCreate() {
    KeepFirst(*this, instance);
}

engine::Sprite AvatarController::SpriteOf(int avatarId) const {
    // Ids run from 0 to size - 1: with five pictures, 4 gives a sprite, while -1 and 5 give an
    // empty one.
    if (avatarId < 0 || avatarId >= std::ssize(avatarList)) return {};
    return avatarList[static_cast<size_t>(avatarId)].avatarSprite;
}

void AvatarController::UpdateImageAvatar(int playerId, engine::Ref<KUVSDK::WebImage> image) {
    if (!image) return;
    const GameManager& session = *GameManager::Instance();
    KUVSDK::ShowPlayerPicture(image, session.userURL, playerId, session.accessToken);
}

void AvatarController::SelectAvatart(int index, std::function<void()> callback) {
    if (callback) successCallback = std::move(callback);
    avatarIndex = index;
    const auto onSuccess = [self = engine::Ref(this)](const restapi::UserDetails&) {
        // The controller may be gone when the reply comes. The index is read then, too, so after
        // two quick choices the later one counts.
        if (!self) return;
        GameManager::Instance()->currentAvatarId = self->avatarIndex;
        if (const auto screen = engine::Scene::Find<ui::AvatarScreen>()) screen->UpdateAvatar();
        if (self->successCallback) self->successCallback();
    };
    restapi::RestApiMethods::Instance().UserUpdate(restapi::UpdateType::ProfilePictute,
                                                   restapi::RestApiConstants::AVATAR_ID,
                                                   std::to_string(index), {}, onSuccess);
}

void AvatarController::LoadPicture() {
    game::UserFiles::Load(game::UserFiles::kUserData);
}

}  // namespace qo::ludo::controller
