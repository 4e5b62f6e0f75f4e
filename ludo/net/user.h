#pragma once

#include <memory>
#include <string>

#include "ludo/gameplay/rules/player_colors.h"

namespace qo::ludo::restapi {
struct UserInfoResponse;
}

namespace qo::ludo::networking {

/// One participant of a table.
class User {
public:
    User(int playerId, int userId, std::string userName, gameplay::PlayerColors color,
         gameplay::PlayerType type, std::uint8_t avatarId, std::string respectiveId = {});

    /// The id at this table: the actor number online, and below 0 for a computer player.
    int PlayerId() const { return _playerId; }
    /// The account at the backend, as the participant states it.
    int UserId() const { return _userId; }
    const std::string& UserName() const { return _userName; }
    /// A peer may have sent any number.
    std::uint8_t AvatarId() const { return _avatarId; }
    const std::string& ID() const { return _id; }
    gameplay::PlayerType PlayerType() const { return _playerType; }
    bool IsDisconnected() const { return _isDisconnected; }
    void SetIsDisconnected(bool isDisconnected) { _isDisconnected = isDisconnected; }

    bool IsEqual(const User& other) const { return _playerId == other._playerId; }
    std::string ToString() const;

    gameplay::PlayerColors PlayerColor;
    /// The participant's statistics, once they have been fetched.
    std::shared_ptr<restapi::UserInfoResponse> UserGameInfo;

private:
    int _playerId;
    std::string _userName;
    std::uint8_t _avatarId;
    std::string _id;
    gameplay::PlayerType _playerType;
    bool _isDisconnected = false;
    int _userId;
};

using UserPtr = std::shared_ptr<User>;

}  // namespace qo::ludo::networking
