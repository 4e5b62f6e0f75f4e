#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ludo/session/game_type_data.h"

/// Reads what the contest console and the voice service answer. The wallet's answers are read in sdk.
namespace qo::ludo::game::ServiceReplies {

struct FeeTables {
    FeeTable twoPlayers;
    FeeTable fourPlayers;
};

/// Nothing for a refusal.
std::optional<FeeTables> Fees(std::string_view reply);
/// Empty when there is none.
std::string VoiceRoomId(std::string_view reply);

}  // namespace qo::ludo::game::ServiceReplies
