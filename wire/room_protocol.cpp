/*
 * Converts room options, players and rooms to tables for the wire and back, and answers which
 * actors a room holds. Each ToTable shares its key strings with the FromTable beside it, so a key
 * must change in both. Reading throws Error at the first entry that is absent or of another type,
 * so a caller never gets a partly read object.
 */
#include "wire/room_protocol.h"

#include <algorithm>

namespace wire::rooms {
namespace {

// Walks the map in key order, so the result ascends; NextActiveActor's binary search relies on
// that.
template <class Condition>
IntArray ActorsWhere(const Room& room, Condition matches) {
    IntArray actors;
    for (const auto& [actor, player] : room.players) {
        if (matches(player)) actors.push_back(actor);
    }
    return actors;
}

}  // namespace

Table RoomOptions::ToTable() const {
    return {{"maxPlayers", maxPlayers},
            {"playerTtl", playerTtlMilliseconds},
            {"emptyRoomTtl", emptyRoomTtlMilliseconds},
            {"visible", visible},
            {"properties", properties},
            {"lobbyKeys", Array(lobbyKeys.begin(), lobbyKeys.end())}};
}

RoomOptions RoomOptions::FromTable(const Table& table) {
    RoomOptions options{.maxPlayers = Require<int>(table, "maxPlayers"),
                        .playerTtlMilliseconds = Require<int>(table, "playerTtl"),
                        .emptyRoomTtlMilliseconds = Require<int>(table, "emptyRoomTtl"),
                        .visible = Require<bool>(table, "visible"),
                        .properties = Require<Table>(table, "properties")};
    // One key that is not a string makes As throw and refuses the whole table.
    for (const Value& key : Require<Array>(table, "lobbyKeys"))
        options.lobbyKeys.push_back(key.As<std::string>());
    // Both ends count: 0 and 600000 pass, 600001 does not.
    const auto isTtl = [](int milliseconds) {
        return milliseconds >= 0 && milliseconds <= kLongestTtlMilliseconds;
    };
    // A maxPlayers of 0 passes and is kept as 0, not turned into kMostPlayers here.
    if (options.maxPlayers < 0 || options.maxPlayers > kMostPlayers ||
        !isTtl(options.playerTtlMilliseconds) || !isTtl(options.emptyRoomTtlMilliseconds)) {
        throw Error("a room's option is out of range");
    }
    return options;
}

Table Player::ToTable() const {
    return {{"actor", actor}, {"inactive", inactive}, {"properties", properties}};
}

Player Player::FromTable(const Table& table) {
    return {Require<int>(table, "actor"), Require<bool>(table, "inactive"),
            Require<Table>(table, "properties")};
}

IntArray Room::Actors() const {
    return ActorsWhere(*this, [](const Player&) { return true; });
}

IntArray Room::ActiveActors() const {
    return ActorsWhere(*this, [](const Player& player) { return !player.inactive; });
}

IntArray Room::InactiveActors() const {
    return ActorsWhere(*this, [](const Player& player) { return player.inactive; });
}

int Room::NextActiveActor(int actor) const {
    IntArray others = ActiveActors();
    // Without this, a lone active actor would get itself back from the wrap below instead of 0.
    std::erase(others, actor);
    if (others.empty()) return 0;
    // With 2, 5 and 7 active, 5 gives 7, and 7 finds nothing higher and wraps to 2. `actor` need
    // not be active itself: 3 gives 5.
    const auto next = std::ranges::upper_bound(others, actor);
    return next == others.end() ? others.front() : *next;
}

Table Room::ToTable() const {
    Array members;
    // Sent without the map's keys, since each player's table carries its actor number.
    for (const auto& [actor, player] : players) members.emplace_back(player.ToTable());
    return {{"name", name},          {"maxPlayers", maxPlayers}, {"open", open},
            {"master", masterActor}, {"properties", properties}, {"players", std::move(members)}};
}

Room Room::FromTable(const Table& table) {
    Room room{.name = Require<std::string>(table, "name"),
              .maxPlayers = Require<int>(table, "maxPlayers"),
              .open = Require<bool>(table, "open"),
              .masterActor = Require<int>(table, "master"),
              .properties = Require<Table>(table, "properties")};
    for (const Value& member : Require<Array>(table, "players")) {
        const Player player = Player::FromTable(member.As<Table>());
        // Rebuilds the key from the player's own number; if two entries share one, the later
        // replaces the earlier.
        room.players[player.actor] = player;
    }
    return room;
}

}  // namespace wire::rooms
