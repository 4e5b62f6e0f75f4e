#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ludo/session/game_type_data.h"

/// Reads what the contest console, the user service and the voice service answer.
namespace qo::ludo::game::ServiceReplies {

/// Whether `reply` is JSON whose `status` is true. Apart from the voice room's id, the others find nothing
/// in a reply that is not.
bool IsAccepted(std::string_view reply);
std::optional<int> Balance(std::string_view reply);

struct FeeTables {
    FeeTable twoPlayers;
    FeeTable fourPlayers;
};

std::optional<FeeTables> Fees(std::string_view reply);
/// Empty when there is none.
std::string VoiceRoomId(std::string_view reply);

}  // namespace qo::ludo::game::ServiceReplies
