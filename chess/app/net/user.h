#pragma once

#include <cstdint>
#include <string>

#include <fmt/core.h>

#include "chess/rules/chess_types.h"

namespace ReDuzur::Room {

/// Real is the local player, and Network another person.
enum class PlayerType { Real, Network, Bot };

/// A player of a match, as the screens see one.
struct User {
    /// The actor number; a bot's is negative.
    int PlayerId = 0;
    int UserId = 0;
    std::string UserName;
    ChessEngine::ChessColor PlayerColor = ChessEngine::ChessColor::White;
    Room::PlayerType PlayerType = Room::PlayerType::Real;
    std::uint8_t AvatarId = 1;
    std::string ID;
    bool IsDisconnected = false;

    bool IsEqual(const User& other) const { return PlayerId == other.PlayerId; }
    void SetIsDisconnected(bool isDisconnected) { IsDisconnected = isDisconnected; }

    std::string ToString() const {
        constexpr const char* kTypeNames[] = {"Real", "Network", "Bot"};
        return fmt::format(" player id {} user name {} avatar id {} fbid {} color {} player_type {}",
                           PlayerId, UserName, AvatarId, ID, ChessEngine::ToString(PlayerColor),
                           kTypeNames[static_cast<int>(PlayerType)]);
    }
};

}  // namespace ReDuzur::Room
