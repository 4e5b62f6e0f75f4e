/*
 * Fetches a player's picture in two steps: the service's reply is reduced to an address, and the
 * image is then told to load it. A refusal or an empty address ends the work without touching the
 * image or calling onShown.
 */
#include "sdk/ui/player_picture.h"

#include <fmt/core.h>

#include "framework/web/authorized_request.h"
#include "sdk/data/json_view.h"
#include "sdk/ui/web_image.h"

namespace KUVSDK {

std::optional<std::string> PictureUrlOf(std::string_view reply) {
    const JsonView answer = JsonView::Parse(reply);
    if (!answer["status"].Flag()) return std::nullopt;
    // Some accounts' addresses come with the quotes of their JSON around them.
    std::string url = answer["data"]["image"].Text();
    // Removes every quote, not just the outer pair; text made up of quotes alone becomes empty and
    // counts as no picture.
    std::erase(url, '"');
    return url.empty() ? std::nullopt : std::optional(std::move(url));
}

void ShowPlayerPicture(engine::Ref<WebImage> image, const std::string& userUrl, int playerId,
                       const std::string& token, std::function<void(const std::string& url)> onShown) {
    if (!image) return;
    framework::AuthorizedGet(*image, fmt::format("{}/api/players/get-avatar/{}", userUrl, playerId), token)
        .SetOnSuccessDelegate([image, onShown = std::move(onShown)](Web&, const Web::Response& response) {
            const std::optional<std::string> url = PictureUrlOf(response.GetText());
            if (!url) return;
            image->SetImageUrl(*url);
            if (onShown) onShown(*url);
        })
        .Connect();
}

}  // namespace KUVSDK
