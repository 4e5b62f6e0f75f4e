/*
 * Builds a participant from the values given and describes it as a line of text for logs.
 */
#include "ludo/net/user.h"

#include <fmt/core.h>

namespace qo::ludo::networking {

User::User(int playerId, int userId, std::string userName, gameplay::PlayerColors color,
           gameplay::PlayerType type, std::uint8_t avatarId, std::string respectiveId)
    : PlayerColor(color),
      _playerId(playerId),
      _userName(std::move(userName)),
      _avatarId(avatarId),
      _id(std::move(respectiveId)),
      _playerType(type),
      _userId(userId) {}

// Color and player type appear by name. The account number, _userId, is left out; the field called
// fbid shows _id.
std::string User::ToString() const {
    return fmt::format(" player id {} user name {} avatar id {} fbid {} color {} player_type {}", _playerId,
                       _userName, _avatarId, _id, NameOf(PlayerColor), NameOf(_playerType));
}

}  // namespace qo::ludo::networking
