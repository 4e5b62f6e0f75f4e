#include "chess/app/matchmaking/avatar_controller.h"

#include "chess/app/session/backend_replies.h"
#include "chess/app/session/game_data.h"
#include "framework/web/authorized_request.h"

namespace ReDuzur::AvatarController {

void UpdateImageAvatar(int playerId, Ref<KUVSDK::WebImage> avatar,
                       std::function<void(const std::string&)> onSuccess) {
    const GameData& data = Session();
    framework::AuthorizedGet(*avatar, fmt::format("{0}/api/players/get-avatar/{1}", data.userURL, playerId),
                             data.accessToken)
        .SetOnSuccessDelegate(
            [avatar, onSuccess = std::move(onSuccess)](Web&, const Web::Response& response) {
                const std::optional<std::string> url = BackendReplies::AvatarUrl(response.GetText());
                if (!url) return;
                avatar->SetImageUrl(*url);
                if (onSuccess) onSuccess(*url);
            })
        .Connect();
}

}  // namespace ReDuzur::AvatarController
