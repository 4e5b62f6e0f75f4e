/*
 * Keeps a table's users in the order they joined and finds them by a linear search that returns
 * the first match. AddUser refuses null, so the loops can dereference each entry unchecked.
 */
#include "ludo/net/game_room.h"

namespace qo::ludo::networking {

UserPtr IRoom::GetUserById(int playerId) const {
    return GetUser([playerId](const User& user) { return user.PlayerId() == playerId; });
}

UserPtr GameRoom::TryGetClient() const {
    // This is the local user only as long as that one is added first.
    return _players.empty() ? nullptr : _players.front();
}

UserPtr GameRoom::GetUser(const std::function<bool(const User&)>& predicate) const {
    for (const UserPtr& user : _players) {
        if (predicate(*user)) return user;
    }
    return nullptr;
}

std::string GameRoom::ToString() const {
    std::string text;
    for (const UserPtr& user : _players) text += user->ToString() + "\n";
    return text;
}

bool GameRoom::AddUser(UserPtr user) {
    if (!user || _isReset || GetUserById(user->PlayerId())) return false;
    _players.push_back(std::move(user));
    return true;
}

void GameRoom::RemoveUser(int playerId) {
    // An unknown id yields null, which matches no stored user, so nothing is erased.
    std::erase(_players, GetUserById(playerId));
}

void GameRoom::Reset() {
    _roomId = 0;
    _players.clear();
    _isReset = true;
}

}  // namespace qo::ludo::networking
