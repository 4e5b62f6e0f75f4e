#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace KUVSDK {

class WebImage;

/// The address of the picture in the user service's answer about a player; nothing for a refusal or an
/// answer without one.
std::optional<std::string> PictureUrlOf(std::string_view reply);

/// Asks the user service at `userUrl` for the picture of a player or a bot and shows it on `image`, which
/// `onShown` then hears the address of. A failure changes nothing.
void ShowPlayerPicture(engine::Ref<WebImage> image, const std::string& userUrl, int playerId,
                       const std::string& token, std::function<void(const std::string& url)> onShown = {});

}  // namespace KUVSDK
