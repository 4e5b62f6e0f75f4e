#pragma once

#include <string>

namespace KUVSDK {

/// Someone in a battle: the local player, an opponent on the server, or a bot.
struct KUVPlayer {
    std::string ID;
    std::string MobileNumber;
    std::string DisplayName;
    /// The address of a picture.
    std::string Avatar;
    bool IsLocal = false;
    bool IsBot = false;
};

}  // namespace KUVSDK
