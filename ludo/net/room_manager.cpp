/*
 * Keeps shared ownership of the current table and passes computer players on to it. Without a
 * table, AddBots only logs them.
 */
#include "ludo/net/room_manager.h"

#include "framework/text/string_color_extension.h"

namespace qo::ludo::networking {

void RoomManager::SetRoom(std::shared_ptr<IRoom> newRoom) {
    if (newRoom) room = std::move(newRoom);
}

void RoomManager::ResetRoom() {
    // Disposed explicitly, because other holders of the shared pointer may keep the object alive
    // after the reset.
    if (room) room->Dispose();
    room.reset();
}

void RoomManager::AddBots(const std::vector<UserPtr>& bots) {
    using namespace StringColorExtension;
    for (const UserPtr& bot : bots) {
        const auto line =
            fmt::format("Adding Bot -> {} with RoomUserId -> {}", bot->ToString(), bot->PlayerId());
        engine::Log::Info("{}", ToWhite(ToBold(line)));
        if (room) room->AddUser(bot);
    }
}

}  // namespace qo::ludo::networking
