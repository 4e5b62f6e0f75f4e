#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "sdk/host/kuv_game_config.h"

namespace KUVSDK {

/// An empty POST to the contest console in the player's name. Each element of `path` is one segment,
/// whatever it holds. A success is logged and handed to `onSuccess`; a failure is dropped.
void PostToConsole(const engine::Tracked& owner, const KUVGameConfig& config,
                   const std::vector<std::string>& path,
                   std::function<void(const std::string& body)> onSuccess = {});

}  // namespace KUVSDK
