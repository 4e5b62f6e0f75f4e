#pragma once

#include <functional>
#include <vector>

#include "ludo/gameplay/rules/records.h"
#include "ludo/net/user.h"

namespace qo::ludo::networking {

/// The people at one table.
class IRoom : public fsm::IStateData {
public:
    virtual std::uint64_t GetRoomId() const = 0;
    virtual const std::vector<UserPtr>& GetPlayers() const = 0;
    /// The first user, who is the local one.
    virtual UserPtr TryGetClient() const = 0;
    virtual UserPtr GetUser(const std::function<bool(const User&)>& predicate) const = 0;
    virtual std::string ToString() const = 0;
    /// False for no user, for a player id that is taken, and in a room that has been reset.
    virtual bool AddUser(UserPtr user) = 0;
    virtual void RemoveUser(int playerId) = 0;

    UserPtr GetUserById(int playerId) const;
};

/// A table whose users stay in the order in which they were added.
class GameRoom : public IRoom {
public:
    explicit GameRoom(std::uint64_t roomId) : _roomId(roomId) {}

    std::uint64_t GetRoomId() const override { return _roomId; }
    void SetRoomId(std::uint64_t roomId) { _roomId = roomId; }
    const std::vector<UserPtr>& GetPlayers() const override { return _players; }
    const std::vector<UserPtr>& PLayers() const { return _players; }
    UserPtr TryGetClient() const override;
    UserPtr GetUser(const std::function<bool(const User&)>& predicate) const override;
    std::string ToString() const override;
    bool AddUser(UserPtr user) override;
    void RemoveUser(int playerId) override;
    /// Empties the room for good.
    void Reset();
    void Dispose() override { Reset(); }

private:
    std::uint64_t _roomId;
    std::vector<UserPtr> _players;
    bool _isReset = false;
};

/// A table that tells its seats which controls this kind of game has.
class LudoGameRoom : public GameRoom {
public:
    LudoGameRoom(std::uint64_t roomId, bool canShowUndo, bool canShowAutoplay, bool canShowChat,
                 bool canShowPlayerInfo)
        : GameRoom(roomId),
          CanShowUndo(canShowUndo),
          CanShowAutoplay(canShowAutoplay),
          CanShowChat(canShowChat),
          CanShowPlayerInfo(canShowPlayerInfo) {}

    const bool CanShowUndo;
    const bool CanShowAutoplay;
    const bool CanShowChat;
    const bool CanShowPlayerInfo;
};

}  // namespace qo::ludo::networking
