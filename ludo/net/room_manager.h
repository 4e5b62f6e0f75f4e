#pragma once

#include "ludo/framework/auto_singleton_manager.h"
#include "ludo/net/game_room.h"

namespace qo::ludo::networking {

/// Holds the table that is being played at.
class RoomManager : public AutoSingletonManager<RoomManager> {
public:
    const std::shared_ptr<IRoom>& gameRoom() const { return room; }
    /// Ignores an empty pointer.
    void SetRoom(std::shared_ptr<IRoom> newRoom);
    void ResetRoom();
    void AddBots(const std::vector<UserPtr>& bots);

private:
    void OnDestroy() override { ResetRoom(); }

    std::shared_ptr<IRoom> room;
};

}  // namespace qo::ludo::networking
