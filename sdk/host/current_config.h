#pragma once

#include <string>

#include "sdk/host/kuv_game_config.h"

namespace KUVSDK {

/// The running session's configuration; without a session, the last that the host sent; else a default one.
const KUVGameConfig& CurrentConfig();

/// One text in both languages.
struct Wording {
    std::string english;
    std::string arabic;

    const std::string& Chosen() const { return CurrentConfig().IsEnglish() ? english : arabic; }
};

}  // namespace KUVSDK
